#ifndef CLASSFLOWLOGINDIALOG_H
#define CLASSFLOWLOGINDIALOG_H

#include "widgets/base/customwidget.h"

#include <memory>

namespace Ui {
class ClassFlowLoginDialog;
}

// A form for a ClassFlow user name, password and role. It has no behaviour of its own: the
// sign-in goes through the web page.
class ClassFlowLoginDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit ClassFlowLoginDialog(QWidget *parent = nullptr);
    ~ClassFlowLoginDialog() override;

private:
    std::unique_ptr<Ui::ClassFlowLoginDialog> ui;
};

#endif // CLASSFLOWLOGINDIALOG_H
