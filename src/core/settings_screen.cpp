// The screen that shows the main window and its resolution.
#include "settings.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
constexpr double kFallbackDpi = 96.0;
} // namespace

QScreen *Settings::currentScreen() const
{
    if (!mainWindow)
        qDebug() << "Warning: main window not set.";

    const QList<QScreen *> screens = QGuiApplication::screens();
    const int number = currentScreenNumber();
    if (number >= 0 && number < screens.size())
        return screens.at(number);
    if (number == -1 && defaultScreen > 0 && defaultScreen < screens.size())
        return screens.at(defaultScreen);

    qDebug() << "Warning: unable to detect current screen. Returning first.";
    return screens.isEmpty() ? nullptr : screens.first();
}

int Settings::currentScreenNumber() const
{
    if (!mainWindow)
        return -1;
    const QWidget *window = mainWindow->window();
    QScreen *screen = nullptr;
    if (const QWindow *handle = window->windowHandle())
        screen = handle->screen();
    else if (window->isVisible())
        screen = QGuiApplication::screenAt(window->geometry().center());
    return screen ? QGuiApplication::screens().indexOf(screen) : -1;
}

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

double Settings::currentScreenDpi()
{
    if (qFuzzyIsNull(_currentDpi)) {
        qDebug() << "_currentDpi is null, can't detect dpi";
        _currentDpi = kFallbackDpi;
    }
    qDebug().noquote() << "Detected screen Dpi " + QString::number(_currentDpi);
    return _currentDpi;
}
