#ifndef MAGNIFIERINFODIALOG_H
#define MAGNIFIERINFODIALOG_H

#include "widgets/base/customwidget.h"

// The notice the magnifier shows where the locked board is pressed: the board cannot be used
// until the magnifier is closed.
class MagnifierInfoDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit MagnifierInfoDialog(QWidget *parent = nullptr);

    static QString noticeText();
    // The notice's size at the current interface scale.
    static QSize scaledSize();

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // MAGNIFIERINFODIALOG_H
