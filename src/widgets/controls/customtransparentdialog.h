#ifndef CUSTOMTRANSPARENTDIALOG_H
#define CUSTOMTRANSPARENTDIALOG_H

#include <QWidget>

// A frameless dialog window with a translucent background, the base of windows that paint
// their own shape. It paints nothing of its own.
class CustomTransparentDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTransparentDialog(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CUSTOMTRANSPARENTDIALOG_H
