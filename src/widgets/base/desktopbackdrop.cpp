/*
 * Grabs the part of one screen that lies under a given area, and returns a null pixmap before
 * touching any screen when the area is invalid or no backdrop is needed.
 */
#include "desktopbackdrop.h"

#include "platform/compositingmanager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

bool DesktopBackdrop::isNeeded()
{
    return !CompositingManager::isRunning();
}

QPixmap DesktopBackdrop::take(const QRect &area)
{
    if (!area.isValid() || !isNeeded())
        return QPixmap();
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // Window 0 is the whole desktop; its coordinates are the screen's device-independent ones
    // relative to that screen.
    const QRect local = area.translated(-screen->geometry().topLeft());
    // On a screen that starts at x = 1920, an area at x = 2000 is read from x = 80.
    QPixmap snapshot = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
    qDebug() << "Desktop backdrop taken for" << area << "without a compositing manager:"
             << snapshot.size();
    return snapshot;
}
