// Live stroke input: 2000 pointer moves per pen tool over a 1920 x 1080 board, timing the
// segment operation of each move and the repaint that follows it.
#include "benchinputs.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/boardviewaccess.h"
#include "model/bpath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using BenchInputs::kBoard;
using BenchInputs::kMoves;
using BenchInputs::pointerMoves;

// The offscreen screen is smaller than the board; a zoom makes the stroke buffers cover it.
class BenchBoardView : public BoardViewAccess
{
public:
    double zoom() const override { return m_zoom; }
    // Scales without adding an offset, then rounds to whole pixels: at zoom 0.5 the scene point
    // (101, 40) gives 50.5 and 20, which becomes (51, 20).
    QPoint mapSceneToGlobal(const QPointF &scenePoint) const override
    {
        return (scenePoint * m_zoom).toPoint();
    }
    void removeSceneObject(BObject *) override { }
    void restoreObjectParent(BObject *) override { }
    void fitBoard(const QSize &screen)
    {
        // The smaller ratio wins so that the whole board fits in both directions. A screen of 960
        // x 1080 gives 0.5 by width and 1.0 by height, so the zoom is 0.5.
        m_zoom = std::min(double(screen.width()) / kBoard.width(),
                          double(screen.height()) / kBoard.height());
    }

private:
    double m_zoom = 1.0;
};

// Collects what the board view repaints after each move.
class RepaintRecorder : public QObject
{
public:
    // Only listens: the base class returns false, so the viewport still gets its paint event and
    // draws as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            area |= static_cast<QPaintEvent *>(event)->rect();
        return QObject::eventFilter(watched, event);
    }
    // United over the paint events since the caller last reset it; a null rectangle means nothing
    // was repainted.
    QRect area;
};

// Sends a segment to the operation that matches the path's own type, for the press as well as for
// each move. Tools without a case of their own, such as the dotted pen, take the pen operation.
void addSegment(BPath &path, const QRectF &r, const QPointF &last, const QPointF &position)
{
    switch (path.objectType()) {
    case ToolSelection::T_PEN_HIGHTLIGHTER:
        path.addHighlighterSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_LASER:
        path.addLaserSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_MAGIC:
        path.addPolylineSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_PAINT_BRUSH:
    case ToolSelection::T_PEN_CHINESE_BRUSH:
        path.addBrushSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_TEXTURE:
        path.addTextureSegment(r, last, position);
        break;
    default:
        path.addPenSegment(r, last, position);
        break;
    }
}

// Takes the nearest rank without interpolating, with p from 0 to 1. The values come by copy, so
// sorting leaves the caller's list in move order. For ten values, p = 0.5 gives int(4.5 + 0.5) =
// index 5, and p = 0.95 gives int(9.05) = index 9, the largest.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index
            = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

// Draws the whole stroke once per iteration and pools the times of all iterations before taking
// percentiles. The counters come from the QElapsedTimer readings; pausing the state only keeps
// setup and event handling out of the benchmark's own time.
void strokeInput(benchmark::State &state)
{
    const auto tool = static_cast<ToolSelection::Tools>(state.range(0));
    ToolSelection::ToolParams params;
    params.width = tool == ToolSelection::T_PEN_HIGHTLIGHTER ? 16 : 6;
    params.strokeColor = tool == ToolSelection::T_PEN_HIGHTLIGHTER ? QColor(255, 220, 0, 77)
                                                                   : QColor(20, 40, 160);
    if (tool == ToolSelection::T_PEN_MAGIC || tool == ToolSelection::T_PEN_TEXTURE) {
        QPixmap texture(16, 16);
        texture.fill(QColor(200, 60, 60));
        params.texture = texture;
        // The magic pen scales its picture by width / 100; the texture pen's width is its band.
        params.width = tool == ToolSelection::T_PEN_MAGIC ? 100 : 12;
    }
    // The parameters reach the path through the shared ToolSelection instance, not as arguments,
    // so they are set before any path is created.
    ToolSelection::instance()->setCurrentParams(params, false);

    const std::vector<QPointF> moves = pointerMoves();
    QImage board(kBoard, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> segmentTimes;
    std::vector<double> paintTimes;
    std::vector<double> moveTimes;
    int repaintedMoves = 0;
    QElapsedTimer clock;

    for (auto _ : state) {
        state.PauseTiming();
        board.fill(Qt::white);
        QGraphicsScene scene(QRectF(QPointF(0, 0), kBoard));
        auto *path = new BPath(tool);
        // The scene owns the path from here on and deletes it at the end of the iteration.
        scene.addItem(path);
        QPainter painter(&board);
        QStyleOptionGraphicsItem option;
        // A default QSizeF is -1 x -1, so this rectangle is empty and carries only the press
        // position.
        const QRectF press(moves.front(), QSizeF());
        addSegment(*path, press, QPointF(), QPointF());

        QGraphicsView view(&scene);
        view.setFrameStyle(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(kBoard);
        // With no frame, no scroll bars and a scene rectangle of the view's size, viewport pixels
        // and scene units match one to one.
        view.setSceneRect(QRectF(QPointF(0, 0), kBoard));
        RepaintRecorder recorder;
        view.viewport()->installEventFilter(&recorder);
        view.show();
        // Delivers the first full paint now, so that it isn't counted as the repaint of the first
        // move.
        QCoreApplication::processEvents();
        state.ResumeTiming();

        for (size_t i = 1; i < moves.size(); ++i) {
            clock.start();
            addSegment(*path, press, moves[i - 1], moves[i]);
            const qint64 segment = clock.nsecsElapsed();

            // The item is painted for the area the view repaints after the move.
            state.PauseTiming();
            // Cleared before the events run, so the area holds only what this move caused. If no
            // paint event comes, the exposed rectangle ends up empty and the paint below is
            // skipped.
            recorder.area = QRect();
            QCoreApplication::processEvents();
            // Goes from viewport pixels to scene to item coordinates, then is cut to the item's
            // bounds.
            option.exposedRect
                    = path->mapRectFromScene(view.mapToScene(recorder.area).boundingRect())
                      & path->boundingRect();
            state.ResumeTiming();

            clock.start();
            if (!option.exposedRect.isEmpty()) {
                ++repaintedMoves;
                painter.save();
                painter.setClipRect(option.exposedRect);
                path->paint(&painter, &option);
                painter.restore();
            }
            const qint64 paint = clock.nsecsElapsed();
            // Stored for every move, even one without a repaint, whose paint time is then close to
            // zero. Nanoseconds become milliseconds: 1,250,000 gives 1.25.
            segmentTimes.push_back(segment / 1e6);
            paintTimes.push_back(paint / 1e6);
            moveTimes.push_back((segment + paint) / 1e6);
        }
        state.PauseTiming();
        painter.end();
        path->finishDrawing();
        state.ResumeTiming();
    }

    state.counters["move_median_ms"] = percentile(moveTimes, 0.5);
    state.counters["move_p95_ms"] = percentile(moveTimes, 0.95);
    state.counters["segment_median_ms"] = percentile(segmentTimes, 0.5);
    state.counters["segment_p95_ms"] = percentile(segmentTimes, 0.95);
    state.counters["paint_median_ms"] = percentile(paintTimes, 0.5);
    state.counters["paint_p95_ms"] = percentile(paintTimes, 0.95);
    // Ink keeps up with a 240 Hz pen and a 120 Hz screen (the goal is set for the pen and the
    // highlighter).
    state.counters["median_goal_ms"] = 1.0;
    state.counters["p95_goal_ms"] = 2.0;
    state.counters["repainted_share"]
            = moveTimes.empty() ? 0.0 : double(repaintedMoves) / moveTimes.size();
    state.SetLabel(ToolSelection::toolName(tool).toStdString());
}

BENCHMARK(strokeInput)
        ->Arg(ToolSelection::T_PEN_PEN)
        ->Arg(ToolSelection::T_PEN_HIGHTLIGHTER)
        ->Arg(ToolSelection::T_PEN_DOTTED)
        ->Arg(ToolSelection::T_PEN_LASER)
        ->Arg(ToolSelection::T_PEN_PAINT_BRUSH)
        ->Arg(ToolSelection::T_PEN_CHINESE_BRUSH)
        ->Arg(ToolSelection::T_PEN_MAGIC)
        ->Arg(ToolSelection::T_PEN_TEXTURE)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Keep the run away from the user's settings and documents.
    QTemporaryDir documents;
    // Set before the application object exists, so that code started by it already sees the
    // temporary folder.
    qputenv("qorvDocumentLocation", documents.path().toLocal8Bit());
    QApplication app(argc, argv);
    BenchBoardView view;
    view.fitBoard(QGuiApplication::primaryScreen()->size());
    // Registered by pointer, so the view has to live until the benchmarks have run.
    BoardViewAccess::setRegistered(&view);
    ::benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows from argv; anything left over ends the run with
    // an error code.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
