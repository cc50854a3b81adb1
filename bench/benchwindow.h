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

} // namespace BenchWindow

#endif // BENCHWINDOW_H
