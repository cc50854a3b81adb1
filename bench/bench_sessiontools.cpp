// The touch interface's session tools panel on the main window: the first show of its
// backgrounds page (the page, its 146 items and the pictures of the items in view are made
// then, not at start-up; the goal is under 150 ms), and one choice of a meeting template, from
// the item's click to the 4000 x 2250 picture on the page as an undo step: the picture is read
// off the GUI thread, and the longest time the window cannot answer meanwhile (worst_gui_ms)
// has the goal of under 300 ms.
#include "app/mainwindow.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "settings_ui/sessionthemes.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr double kFirstShowGoalMs = 150.0;
constexpr double kTemplateGoalMs = 300.0;

// Shows a fresh panel and paints it once, as the screen would.
void firstShowOfTheBackgrounds(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<SessionToolsDialog>(window.get());
        panel->setGeometry(0, 0, panel->width(), 1000);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        panel->show();
        panel->grab();
        worstMs = qMax(worstMs, timer.nsecsElapsed() / 1e6);

        state.PauseTiming();
        if (!panel->findChild<SessionThemes *>())
            state.SkipWithError("the backgrounds page was not built");
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kFirstShowGoalMs;
}

void meetingTemplateOnThePage(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    SessionToolsDialog *panel = window->touchMenu()->sessionToolsDialog();
    panel->show();
    auto *themes = panel->findChild<SessionThemes *>();
    QWidget *meetings
            = themes ? themes->findChild<QWidget *>(QStringLiteral("widgetMeetings")) : nullptr;
    const QList<CustomWidget *> items = meetings ? meetings->findChildren<CustomWidget *>(
                                                QString(), Qt::FindDirectChildrenOnly)
                                                 : QList<CustomWidget *>();
    if (items.isEmpty()) {
        state.SkipWithError("no meeting templates on the page");
        return;
    }
    BDocument *document = window->documents()->document();
    QUndoStack *undo = document->undoStack();
    const int before = undo->count();
    double worstTotalMs = 0;
    double worstGuiMs = 0;
    int n = 0;
    for (auto _ : state) {
        const int steps = undo->count();
        QElapsedTimer total;
        total.start();
        QElapsedTimer gui;
        gui.start();
        QMetaObject::invokeMethod(items.at(n++ % items.size()), "clicked");
        worstGuiMs = qMax(worstGuiMs, gui.nsecsElapsed() / 1e6);
        // The picture is read off the GUI thread; each turn of the loop is time the window
        // could not answer.
        while (undo->count() == steps && total.elapsed() < 10000) {
            gui.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            worstGuiMs = qMax(worstGuiMs, gui.nsecsElapsed() / 1e6);
        }
        worstTotalMs = qMax(worstTotalMs, total.nsecsElapsed() / 1e6);
    }
    if (undo->count() != before + int(state.iterations()))
        state.SkipWithError("a choice did not become one undo step");
    if (document->currentPage()->background().pixmap().size() != QSize(4000, 2250))
        state.SkipWithError("the template is not on the page");
    state.counters["worst_total_ms"] = worstTotalMs;
    state.counters["worst_gui_ms"] = worstGuiMs;
    state.counters["goal_ms"] = kTemplateGoalMs;
}

BENCHMARK(firstShowOfTheBackgrounds)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(meetingTemplateOnThePage)->Unit(benchmark::kMillisecond)->Iterations(8);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
