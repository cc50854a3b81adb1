// The screen that shows the main window and its resolution.
#include "settings.h"

#include "base/documentitemslog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
constexpr double kFallbackDpi = 96.0;
} // namespace

// Tries the window's own screen, then defaultScreen, then the first one; nullptr comes back only
// when there is no screen at all.
QScreen *Settings::currentScreen() const
{
    if (!mainWindow)
        qDebug() << "Warning: main window not set.";

    const QList<QScreen *> screens = QGuiApplication::screens();
    const int number = currentScreenNumber();
    QScreen *found = nullptr;
    if (number >= 0 && number < screens.size())
        found = screens.at(number);
    else if (number == -1 && defaultScreen > 0 && defaultScreen < screens.size())
        found = screens.at(defaultScreen);
    if (found) {
        // A screen found again re-arms the warning, so it is logged once for each stretch without
        // one and not on every call.
        m_screenFallbackLogged = false;
        return found;
    }

    if (!m_screenFallbackLogged)
        qDebug() << "Warning: unable to detect current screen. Returning first.";
    m_screenFallbackLogged = true;
    return screens.isEmpty() ? nullptr : screens.first();
}

// The index counts in QGuiApplication::screens(), the list in which currentScreen() looks it up;
// -1 means unknown.
int Settings::currentScreenNumber() const
{
    if (!mainWindow)
        return -1;
    const QWidget *window = mainWindow->window();
    QScreen *screen = nullptr;
    if (const QWindow *handle = window->windowHandle())
        screen = handle->screen();
    // While it is being built the window has no native window yet; it opens on the screen
    // its place lies on, which is the one its parts are sized for.
    if (!screen)
        screen = QGuiApplication::screenAt(window->geometry().center());
    return screen ? QGuiApplication::screens().indexOf(screen) : -1;
}

// Without any screen the rectangle is empty, so callers must allow for a width of zero.
QRect Settings::currentScreenGeometry() const
{
    const QScreen *screen = currentScreen();
    return screen ? screen->geometry() : QRect();
}

QRect Settings::currentScreenAvailableGeometry() const
{
    const QScreen *screen = currentScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Settings::setCurrentScreenDpi(double dpi)
{
    qDebug() << Q_FUNC_INFO;
    _currentDpi = dpi;
}

// A value of zero means not set yet. The fallback is stored, so the first call logs and later ones
// return 96 without the message until setCurrentScreenDpi() changes it.
double Settings::currentScreenDpi()
{
    if (qFuzzyIsNull(_currentDpi)) {
        qDebug() << "_currentDpi is null, can't detect dpi";
        _currentDpi = kFallbackDpi;
    }
    qCDebug(documentItemsLog).noquote() << "Detected screen Dpi " + QString::number(_currentDpi);
    return _currentDpi;
}
