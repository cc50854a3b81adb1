/*
 * Makes a frameless, translucent dialog window; painting is just passed on to QWidget, leaving the
 * shape to subclasses.
 */
#include "customtransparentdialog.h"

CustomTransparentDialog::CustomTransparentDialog(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CustomTransparentDialog::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

#include "moc_customtransparentdialog.cpp"
