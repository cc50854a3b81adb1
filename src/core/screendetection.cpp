/*
 * Finds screens by index and moves windows onto them. screenRect() remembers a rectangle together
 * with its screen; placeOnScreen() uses that pair, filling it from the settings when it is null,
 * and the removal of that screen clears it. The static helpers only calculate, so the geometry
 * rules can be used without a window. The application object must exist before the first
 * instance() call, because the constructor connects to it.
 */
#include "screendetection.h"

#include "settings.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ScreenDetection *ScreenDetection::instance(QObject *parent)
{
    // The parent counts only in the call that makes the object; later calls ignore theirs.
    static ScreenDetection *detection = new ScreenDetection(parent);
    return detection;
}

ScreenDetection::ScreenDetection(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenDetection::onScreenRemoved);
}

QScreen *ScreenDetection::screen(int index) const
{
    // The setting itself may be out of range, so the check below comes after this replacement.
    if (index == -1)
        index = Settings::instance()->defaultScreen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens.at(index) : nullptr;
}

QRect ScreenDetection::screenRect(int index, bool full)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Clearing the pair makes the next placeOnScreen() read the setting again instead of using a
    // rectangle from an earlier choice.
    if (screens.size() <= 1 || index <= 0 || index >= screens.size()) {
        m_screenRect = QRect();
        m_rectScreen = nullptr;
        return m_screenRect;
    }
    QScreen *chosen = screens.at(index);
    m_screenRect = full ? chosen->geometry() : chosen->availableGeometry();
    m_rectScreen = chosen;
    return m_screenRect;
}

QRect ScreenDetection::placedGeometry(const QRect &area, const QRect &geometry, bool center,
                                      bool full, int titleBarHeight)
{
    // A null QRect has its right edge at -1, left of its left edge at 0, so it ends here and the
    // window keeps its geometry.
    if (area.right() < area.left() || area.bottom() < area.top())
        return geometry;
    if (full)
        return area;

    // The title bar's height is taken off because the size leaves out the window frame: 2000x1200
    // in a 1920x1080 area with a title bar of 30 becomes 1920x1050.
    QSize size = geometry.size();
    if (size.width() > area.width() || size.height() > area.height())
        size = QSize(qMin(size.width(), area.width()),
                     qMin(size.height(), area.height()) - titleBarHeight);
    if (!center)
        return QRect(area.topLeft(), size);
    // Integer division truncates toward zero, as the halves of the area and of the window do.
    const int x = (area.left() + area.right()) / 2 - (size.width() - 1) / 2;
    // Rows 0 to 1079 and a height of 600 give 539 - 299 = 240. Columns 1920 to 3839 and a width of
    // 800 give 2879 - 399 = 2480.
    const int y = (area.top() + area.bottom()) / 2 - (size.height() - 1) / 2;
    return QRect(QPoint(x, y), size);
}

void ScreenDetection::placeOnScreen(QWidget *widget, bool center, bool full)
{
    if (!widget)
        return;
    // A remembered rectangle is used as it is, whatever full says in this call.
    if (m_screenRect.isNull())
        screenRect(Settings::instance()->defaultScreen, full);
    const QRect area = m_screenRect;
    if (area.right() < area.left() || area.bottom() < area.top())
        return;

    QStyleOptionTitleBar option;
    const int titleBar = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, widget);
    const QRect placed = placedGeometry(area, widget->geometry(), center, full, titleBar);
    if (full) {
        widget->setGeometry(placed);
    } else {
        if (placed.size() != widget->size())
            widget->resize(placed.size());
        // For a window, move() places the corner of the frame, while setGeometry() above places
        // the area inside it.
        widget->move(placed.topLeft());
    }

    // Screens of separate X screens share no desktop: the coordinates alone do not reach the
    // chosen one, the native window has to be made there.
    QScreen *chosen = m_rectScreen;
    // A child widget is shown on its window's screen, so only windows go on. The pointer is null
    // when the rectangle's screen has been deleted.
    if (!chosen || !widget->isWindow())
        return;
    // A window without a native handle yet is taken to open on the primary screen.
    QScreen *current = widget->windowHandle() ? widget->windowHandle()->screen()
                                              : QGuiApplication::primaryScreen();
    if (current && !current->virtualSiblings().contains(chosen)) {
        // Asking for the id creates the native window, so that windowHandle() has something to
        // return.
        widget->winId();
        if (QWindow *handle = widget->windowHandle())
            handle->setScreen(chosen);
    }
}

QStringList ScreenDetection::screenNames() const
{
    QStringList names;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        QStringList parts;
        // Empty parts are left out before joining, so a monitor that gives only its model gets no
        // stray space. With both parts and a connector the result looks like "Maker Model
        // (HDMI-1)".
        for (const QString &part : {screen->manufacturer().trimmed(), screen->model().trimmed()}) {
            if (!part.isEmpty())
                parts.append(part);
        }
        const QString description = parts.join(QLatin1Char(' '));
        const QString connector = screen->name().trimmed();
        if (description.isEmpty() && connector.isEmpty())
            names.append(tr("Screen %1").arg(i + 1));
        else if (description.isEmpty())
            names.append(connector);
        else if (connector.isEmpty())
            names.append(description);
        else
            names.append(description + QStringLiteral(" (") + connector + QLatin1Char(')'));
    }
    return names;
}

void ScreenDetection::centerOnOwnScreen(QWidget *widget)
{
    if (!widget)
        return;
    const QScreen *own = widget->screen();
    if (!own)
        return;
    const QRect area = own->geometry();
    // Nothing is shrunk here: a widget 2000 wide on columns 0 to 1919 starts at 959 - 999 = -40.
    widget->move((area.left() + area.right()) / 2 - (widget->width() - 1) / 2,
                 (area.top() + area.bottom()) / 2 - (widget->height() - 1) / 2);
}

QRect ScreenDetection::geometryInArea(const QRect &geometry, const QRect &area)
{
    // Only the size of the given geometry counts, not its position: 800x600 in a 1920x1080 area at
    // the origin lands at 560, 240.
    const QSize size = geometry.size().boundedTo(area.size());
    QRect fitted(QPoint(0, 0), size);
    fitted.moveCenter(area.center());
    return fitted;
}

void ScreenDetection::moveToPrimaryScreen(QWidget *window)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!window || !primary)
        return;
    window = window->window();
    const Qt::WindowStates states = window->windowState();
    const bool stretched = states & (Qt::WindowFullScreen | Qt::WindowMaximized);
    // The stretched states come off before the move, so that the geometry is set on the normal
    // window, and go back last, so that it stretches on the primary screen.
    if (stretched)
        window->setWindowState(states & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    if (QWindow *handle = window->windowHandle())
        handle->setScreen(primary);
    window->setGeometry(geometryInArea(window->geometry(), primary->availableGeometry()));
    if (stretched)
        window->setWindowState(states);
    qDebug().noquote() << QStringLiteral("Window moved to the primary screen") << primary->name();
}

void ScreenDetection::onScreenRemoved(QScreen *removed)
{
    if (m_rectScreen == removed) {
        m_screenRect = QRect();
        m_rectScreen = nullptr;
    }

    QWidget *window = Settings::instance()->mainWindow;
    if (!window)
        return;
    window = window->window();
    const QWindow *handle = window->windowHandle();
    // Without a native window there is no screen to compare, so the window's centre decides.
    const bool onRemoved = handle ? handle->screen() == removed
                                  : removed->geometry().contains(window->geometry().center());
    if (!onRemoved)
        return;
    // Qt moves the window's screen to the primary one after this signal; the geometry
    // follows once that is done.
    QPointer<QWidget> guarded(window);
    // The window may be destroyed before the timer fires, hence the guarded pointer; with this as
    // context, the call is dropped if this object goes first.
    QTimer::singleShot(0, this, [this, guarded] {
        if (guarded)
            moveToPrimaryScreen(guarded);
    });
}

#include "moc_screendetection.cpp"
