#include "displaycheck.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace {
// The value of a Qt option given as "-name value" or "--name value", empty when absent.
QByteArray optionValue(int argc, char **argv, const char *name)
{
    const QByteArray single = QByteArray("-") + name;
    const QByteArray twice = QByteArray("--") + name;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!argv[i])
            continue;
        if (single == argv[i] || twice == argv[i])
            return QByteArray(argv[i + 1]);
    }
    return QByteArray();
}
} // namespace

bool DisplayCheck::displayReachable(int argc, char **argv, QString *displayName)
{
    QByteArray platform = optionValue(argc, argv, "platform");
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    // A list of plug-ins is tried in order; the first decides here. Qt's own default is X11.
    platform = platform.split(';').value(0).split(':').value(0).trimmed();
    if (!platform.isEmpty() && platform != "xcb")
        return true;
    QByteArray display = optionValue(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (displayName)
        *displayName = QString::fromLocal8Bit(display);
    if (display.isEmpty())
        return false;
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool reachable = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return reachable;
}
