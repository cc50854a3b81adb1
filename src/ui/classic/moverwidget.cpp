/*
 * Turns a left-button drag on this handle into moves of its parent widget, held within a screen
 * rectangle that is read at construction and can be replaced through setScreenRect.
 */
#include "moverwidget.h"

#include "core/settings.h"

#include <QMouseEvent>
#include <QtGlobal>

namespace {
// How much of the menu stays on the screen however far it is dragged.
constexpr int kKeptOnScreen = 20;
} // namespace

MoverWidget::MoverWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setBackgroundColor(Qt::blue);
    m_screenRect = Settings::instance()->currentScreenAvailableGeometry();
    setScale(Settings::instance()->uiScale);
}

void MoverWidget::setScale(double scale)
{
    setMinMaxDimensions(int(44 * scale), int(22 * scale));
}

void MoverWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *menu = parentWidget();
    if (!menu || !(event->buttons() & Qt::LeftButton)) {
        CustomWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pointer = event->globalPos();
    // The position is relative to the corner of m_screenRect. With a width of 1920, a pointer at
    // 1915 gives 1900, since 1915 + 20 would pass the right edge.
    int x = qMax(0, pointer.x() - m_screenRect.left());
    if (x + kKeptOnScreen > m_screenRect.width())
        x = m_screenRect.width() - kKeptOnScreen;
    int y = qMax(0, pointer.y() - m_screenRect.top());
    if (y + kKeptOnScreen > m_screenRect.height())
        y = m_screenRect.height() - kKeptOnScreen;
    menu->move(x, y);
    event->accept();
}

#include "moc_moverwidget.cpp"
