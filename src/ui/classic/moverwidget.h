#ifndef MOVERWIDGET_H
#define MOVERWIDGET_H

#include "widgets/base/customwidget.h"

#include <QRect>

// The drag handle on top of the desktop side menu: dragging it moves the menu, whose top
// left corner follows the pointer while at least 20 pixels of the menu stay on the screen.
class MoverWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit MoverWidget(QWidget *parent);

    void setScale(double scale);
    QRect screenRect() const { return m_screenRect; }
    void setScreenRect(const QRect &rect) { m_screenRect = rect; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect m_screenRect;
};

#endif // MOVERWIDGET_H
