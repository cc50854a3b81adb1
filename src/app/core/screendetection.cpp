/*
 * Finds screens by index and fits windows to the chosen one. screenRect keeps its result in
 * m_screenRect, and placeOnScreen works from that, fetching the default screen's rectangle only
 * while the stored one is null.
 */
#include "screendetection.h"

#include "settings.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

ScreenDetection *ScreenDetection::instance(QObject *parent)
{
    static ScreenDetection *detection = new ScreenDetection(parent);
    return detection;
}

ScreenDetection::ScreenDetection(QObject *parent)
    : QObject(parent)
{
}

QScreen *ScreenDetection::screen(int index) const
{
    if (index == -1)
        index = Settings::instance()->defaultScreen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens.at(index) : nullptr;
}

QRect ScreenDetection::screenRect(int index, bool full)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Index 0, a lone screen or an index out of range gives a null rectangle, and placeOnScreen
    // then leaves the widget untouched.
    if (screens.size() <= 1 || index <= 0 || index >= screens.size()) {
        m_screenRect = QRect();
        return m_screenRect;
    }
    QScreen *chosen = screens.at(index);
    m_screenRect = full ? chosen->geometry() : chosen->availableGeometry();
    return m_screenRect;
}

void ScreenDetection::placeOnScreen(QWidget *widget, bool center, bool full)
{
    if (!widget)
        return;
    if (m_screenRect.isNull())
        screenRect(Settings::instance()->defaultScreen, full);
    const QRect rect = m_screenRect;
    // A null QRect has left() 0 and right() -1, so it ends here.
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;

    if (!full && (widget->width() > rect.width() || widget->height() > rect.height())) {
        QStyleOptionTitleBar option;
        const int titleBar = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, widget);
        // On a 1000 by 700 area with a 30 pixel title bar, a 1200 by 900 widget becomes 1000 by
        // 670.
        widget->resize(qMin(widget->width(), rect.width()), qMin(widget->height(), rect.height()) - titleBar);
    }
    if (center) {
        // For a screen spanning 1920 to 3839 and a widget 800 wide, x is 2879 - 399 = 2480.
        const int x = (rect.left() + rect.right()) / 2 - (widget->width() - 1) / 2;
        const int y = (rect.top() + rect.bottom()) / 2 - (widget->height() - 1) / 2;
        widget->move(x, y);
    }
    if (full)
        widget->setGeometry(rect);
    else if (!center)
        widget->move(rect.topLeft());
}
