#ifndef BENCHWINDOW_H
#define BENCHWINDOW_H

// The main window as the benchmarks measure it: the touch interface at scale 1, shown at the
// board size of a classroom screen.
#include "app/mainwindow.h"
#include "benchinputs.h"
#include "core/settings.h"

#include <QCoreApplication>

#include <memory>

namespace BenchWindow {

inline std::unique_ptr<MainWindow> touchWindow()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    auto window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(BenchInputs::kBoard);
    QCoreApplication::processEvents();
    return window;
}

// The program's makers and registrations (page windows, object kinds, tool windows) come with
// its main window: one is made, hidden, for the process, so that documents built and opened
// by a benchmark are what the running program builds.
inline void withProgramRegistrations()
{
    static MainWindow *window = nullptr;
    if (window)
        return;
    Settings::instance()->classicMode = false;
    window = new MainWindow();
    QCoreApplication::processEvents();
    // Goes before the application, as the program's own window does.
    qAddPostRoutine([] {
        delete window;
        window = nullptr;
    });
}

} // namespace BenchWindow

#endif // BENCHWINDOW_H
