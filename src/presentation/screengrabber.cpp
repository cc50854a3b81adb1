/*
 * Captures part of a screen as a pixmap after checking that the platform permits it; a refusal or
 * a missing screen is logged and gives a null pixmap.
 */
#include "screengrabber.h"

#include "core/notification.h"

#include <QDebug>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>

bool ScreenGrabber::isAvailable()
{
    // Matching only the start of the name also covers variants such as wayland-egl.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString ScreenGrabber::unavailableMessage()
{
    return QObject::tr("Screen capture is not available under Wayland.");
}

QPixmap ScreenGrabber::grabDesktop(QScreen *screen, const QRect &area)
{
    if (!isAvailable()) {
        qDebug() << "Screen capture refused: the session runs under Wayland.";
        Notification::instance()->infoNotification(unavailableMessage());
        return QPixmap();
    }
    if (!screen) {
        qDebug() << "Screen capture failed: no screen.";
        return QPixmap();
    }
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}
