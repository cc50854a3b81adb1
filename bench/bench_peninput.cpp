// Pen input through the whole board: 2000 pointer moves on a 1920 x 1080 board view, each
// timed from the move event reaching the view to the stroke being extended and its area
// marked for repaint (the repaint itself runs outside the timing, as the event loop does it).
#include "benchinputs.h"
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
using BenchInputs::kBoard;
using BenchInputs::kMoves;

// The shared path in whole pixels, as a mouse reports it.
std::vector<QPoint> pointerMoves()
{
    std::vector<QPoint> points;
    for (const QPointF &point : BenchInputs::pointerMoves())
        points.emplace_back(int(point.x()), int(point.y()));
    return points;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index
            = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

struct Board
{
    Board()
    {
        window.resize(kBoard);
        controller = ViewController::instance(&window);
        documents = std::make_unique<BDocumentManager>(controller);
        controller->setDocumentManager(documents.get());
        view = new GraphicsView(&window, ToolSelection::instance());
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(kBoard);
        controller->setView(view);
        controller->setPage(documents->document()->currentPage());
        documents->document()->currentPage()->setSceneRect(QRectF(QPointF(0, 0), kBoard));
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    GraphicsView *view = nullptr;
};

void penInput(benchmark::State &state)
{
    const auto tool = static_cast<ToolSelection::Tools>(state.range(0));
    Board &board = BenchMain::kept<Board>();
    ToolSelection::ToolParams params;
    params.width = tool == ToolSelection::T_PEN_HIGHTLIGHTER ? 16 : 6;
    params.strokeColor = tool == ToolSelection::T_PEN_HIGHTLIGHTER ? QColor(255, 220, 0, 77)
                                                                   : QColor(20, 40, 160);
    ToolSelection::instance()->setCurrentParams(params, false);
    ToolSelection::instance()->setCurrentTool(tool);

    const std::vector<QPoint> moves = pointerMoves();
    QWidget *viewport = board.view->viewport();
    std::vector<double> moveTimes;
    QElapsedTimer clock;

    for (auto _ : state) {
        state.PauseTiming();
        sendMouse(viewport, QEvent::MouseButtonPress, moves.front());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (size_t i = 1; i < moves.size(); ++i) {
            clock.start();
            sendMouse(viewport, QEvent::MouseMove, moves[i]);
            moveTimes.push_back(clock.nsecsElapsed() / 1e6);
            // The repaint that the move scheduled, as the event loop would run it.
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        state.PauseTiming();
        sendMouse(viewport, QEvent::MouseButtonRelease, moves.back());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }

    // The stroke really followed the pointer: its width on the board, in pixels.
    BPage *page = board.documents->document()->currentPage();
    const QList<BObject *> strokes = page->objects();
    state.counters["stroke_width_px"]
            = strokes.isEmpty() ? 0.0 : strokes.last()->graphicsItem()->sceneBoundingRect().width();
    state.counters["move_median_ms"] = percentile(moveTimes, 0.5);
    state.counters["move_p95_ms"] = percentile(moveTimes, 0.95);
    state.counters["move_max_ms"] = percentile(moveTimes, 1.0);
    // Ink keeps up with the pen: a move is handled within a millisecond, as a median.
    state.counters["median_goal_ms"] = 1.0;
    state.SetLabel(ToolSelection::toolName(tool).toStdString());
}

BENCHMARK(penInput)
        ->Arg(ToolSelection::T_PEN_PEN)
        ->Arg(ToolSelection::T_PEN_HIGHTLIGHTER)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Keep the run away from the user's settings and documents.
    QTemporaryDir documents;
    QTemporaryDir temporary;
    qputenv("qorvDocumentLocation", documents.path().toLocal8Bit());
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    BenchMain::endKept();
    return 0;
}
