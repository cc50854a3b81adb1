// A long lesson of blank pages opened and closed in the real main window, with every maker
// and registration the program makes: the time until its first page is on the board
// (first_page_ms), until the window is idle again (idle_ms), and until the window with the
// whole document is gone (close_ms); and the real program run to load it and quit.
#include "benchdocuments.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr double kFirstPageGoalMs = 2000.0;
constexpr double kIdleGoalMs = 3000.0;
constexpr double kCloseGoalMs = 1000.0;
constexpr double kRunGoalMs = 5000.0;

// Runs the event loop until nothing is left to do.
void settle()
{
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

void openInWindow(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const QString path = BenchDocuments::blankDocument(pages);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    double firstPage = 0;
    double idle = 0;
    double closing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
        settle();
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        window->openFile(path);
        BDocumentManager *documents = window->documents();
        while (!documents->document() || documents->document()->pageCount() != pages
               || !documents->document()->currentPage())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        firstPage += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        settle();
        state.PauseTiming();
        idle += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        state.ResumeTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.PauseTiming();
        closing += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    const double runs = double(qMax<qint64>(state.iterations(), 1));
    state.counters["first_page_ms"] = firstPage / runs;
    state.counters["first_page_goal_ms"] = kFirstPageGoalMs;
    state.counters["idle_ms"] = idle / runs;
    state.counters["idle_goal_ms"] = kIdleGoalMs;
    state.counters["close_ms"] = closing / runs;
    state.counters["close_goal_ms"] = kCloseGoalMs;
}
// The real program started to load the lesson and end at once, from start to exit.
void loadAndQuitProgram(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const QString path = BenchDocuments::blankDocument(pages);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    QTemporaryDir documents;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("qorvDocumentLocation"), documents.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVRIN_PROGRAM),
                      {QStringLiteral("--action"), QStringLiteral("load"), path,
                       QStringLiteral("--action"), QStringLiteral("quitsilent")});
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit
            || program.exitCode() != 0)
            state.SkipWithError("the program did not end on its own");
    }
    state.counters["goal_ms"] = kRunGoalMs;
}
} // namespace

BENCHMARK(openInWindow)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(loadAndQuitProgram)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

TAVRIN_QUIET_BENCHMARK_MAIN()
