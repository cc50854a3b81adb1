// The application settings window's first show on the main window, from the teacher's request
// to the window painted once (the goal is under 300 ms), and a later show of the same window,
// which reloads every control from the settings. The text-recognition plugin is found where
// the program finds it, so the first show does what the program's first show does.
#include "app/mainwindow.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "settings_ui/applicationsettingswidget.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr double kShowGoalMs = 300.0;

// The request as the Home menu and the classic system menu make it, then one paint.
double showSettingsMs(MainWindow *window)
{
    QElapsedTimer timer;
    timer.start();
    emit Settings::instance()->settings();
    ApplicationSettingsWidget *settings = window->settingsWindow();
    if (!settings || !settings->isVisible())
        return -1;
    settings->grab();
    return timer.nsecsElapsed() / 1e6;
}

void firstShow(benchmark::State &state)
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PLUGIN_DIR));
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
        state.ResumeTiming();
        const double ms = showSettingsMs(window.get());
        state.PauseTiming();
        if (ms < 0)
            state.SkipWithError("the settings window did not show");
        worstMs = qMax(worstMs, ms);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kShowGoalMs;
}

void laterShow(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    if (showSettingsMs(window.get()) < 0) {
        state.SkipWithError("the settings window did not show");
        return;
    }
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->settingsWindow()->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        worstMs = qMax(worstMs, showSettingsMs(window.get()));
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kShowGoalMs;
}
} // namespace

BENCHMARK(firstShow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(laterShow)->Unit(benchmark::kMillisecond)->Iterations(5);

TAVRIN_QUIET_BENCHMARK_MAIN()
