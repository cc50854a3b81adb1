// How long the main window is frozen by one auto-save of a 100-page lesson (50 strokes and a
// 1920 x 1080 picture on each page): the time from the tick until control is back in the event
// loop (gui_ms, the goal is under 100 ms), and separately the time until the copy is on disk
// (total_ms), which the packing in the background takes. For comparison, the same document
// saved in one go on the GUI thread, as an ordinary save does it.
#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "benchinputs.h"
#include "benchmain.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr double kGoalMs = 100.0;
// An ordinary save of the lesson in half of the 1.49 s it took when every picture was deflated
// again.
constexpr double kSaveGoalMs = 745.0;

struct Fixture
{
    Fixture()
        : window(std::make_unique<MainWindow>())
    {
        BDocument *document = window->documents()->document();
        BenchInputs::fillLesson(document, QDir(pictures.path()));
        QDir().mkpath(
                QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("autoSave")));
        copy = window->autoSaves()->autoSaveFileName();
    }

    QTemporaryDir pictures;
    std::unique_ptr<MainWindow> window;
    QString copy;
};

void autoSaveFreeze(benchmark::State &state)
{
    Fixture data;
    Settings::instance()->autoSaveFilePath = data.copy;
    BDocumentManager *documents = data.window->documents();
    double worstMs = 0;
    double worstTotalMs = 0;
    double totalMs = 0;
    for (auto _ : state) {
        QEventLoop written;
        const auto connection = QObject::connect(documents, &BDocumentManager::copySaved, &written,
                                                 &QEventLoop::quit);
        QElapsedTimer frozen;
        frozen.start();
        // The timer's tick, as the window handles it, until the event loop has control again.
        data.window->autoSaves()->onTimeout();
        const double ms = frozen.nsecsElapsed() / 1e6;
        if (documents->isSavingCopy())
            written.exec();
        const double total = frozen.nsecsElapsed() / 1e6;
        QObject::disconnect(connection);
        worstMs = qMax(worstMs, ms);
        worstTotalMs = qMax(worstTotalMs, total);
        totalMs += total;
        state.SetIterationTime(ms / 1000.0);
        if (!QFileInfo::exists(data.copy))
            state.SkipWithError("auto-save wrote no copy");
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["total_ms"] = totalMs / double(state.iterations());
    state.counters["worst_total_ms"] = worstTotalMs;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["file_MB"] = double(QFileInfo(data.copy).size()) / (1024.0 * 1024.0);
}

void saveInOneGo(benchmark::State &state)
{
    Fixture data;
    double worstMs = 0;
    for (auto _ : state) {
        QElapsedTimer frozen;
        frozen.start();
        data.window->documents()->save(data.copy, BDocumentManager::TavrinFormat, QString());
        const double ms = frozen.nsecsElapsed() / 1e6;
        worstMs = qMax(worstMs, ms);
        state.SetIterationTime(ms / 1000.0);
        if (!QFileInfo::exists(data.copy))
            state.SkipWithError("the save wrote no file");
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kSaveGoalMs;
    state.counters["file_MB"] = double(QFileInfo(data.copy).size()) / (1024.0 * 1024.0);
}

BENCHMARK(autoSaveFreeze)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(saveInOneGo)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
