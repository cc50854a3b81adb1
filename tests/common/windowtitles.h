#ifndef WINDOWTITLES_H
#define WINDOWTITLES_H

#include <QApplication>
#include <QTest>
#include <QWidget>

// Every window open beside the main window has a title of its own, which the window list and a
// window manager show: neither none nor the form designer's "Form".
namespace WindowTitles {

inline void verifyOwnTitles(const QWidget *mainWindow)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window == mainWindow || !window->isVisible()
            || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        QVERIFY2(!window->windowTitle().isEmpty() && window->windowTitle() != QLatin1String("Form"),
                 window->metaObject()->className());
    }
}

} // namespace WindowTitles

#endif // WINDOWTITLES_H
