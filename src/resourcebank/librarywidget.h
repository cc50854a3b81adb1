#ifndef LIBRARYWIDGET_H
#define LIBRARYWIDGET_H

#include "widgets/base/customwidget.h"

class QLabel;

// The settings window's panel of downloadable resource libraries (clip-art collections for
// the resource bank). It manages itself: the window only gives it a page.
class LibraryWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit LibraryWidget(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_status = nullptr;
};

#endif // LIBRARYWIDGET_H
