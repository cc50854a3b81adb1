// The board view painting a page of pen strokes at 1920 x 1080: a full repaint, a 100 x 100
// update, the same update after a stroke there moved, a pan and a zoom step, with 1000, 5000 and 20000 strokes
// spread over the visible board.
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "model/bpage.h"
#include "model/bpath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QSize kBoard(1920, 1080);
constexpr int kPoints = 40;

// Goals of a full repaint by stroke count.
double fullRepaintGoalMs(int strokes)
{
    switch (strokes) {
    case 5000:
        return 4.0;
    case 20000:
        return 15.0;
    default:
        return 0.0;
    }
}

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

struct Board
{
    std::unique_ptr<QWidget> window;
    GraphicsView *view = nullptr;
    std::unique_ptr<BPage> page;
};

// A shown board view with a white page of count strokes of 40 points each.
std::unique_ptr<Board> makeBoard(int count)
{
    auto board = std::make_unique<Board>();
    board->window = std::make_unique<QWidget>();
    ViewController *controller = ViewController::instance(board->window.get());
    board->view = new GraphicsView(board->window.get(), ToolSelection::instance());
    board->view->setObjectName(QStringLiteral("view"));
    board->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->view->setGeometry(QRect(QPoint(0, 0), kBoard));
    controller->setView(board->view);

    board->page = std::make_unique<BPage>();
    PageBackground background;
    background.color = Qt::white;
    board->page->setBackground(background);
    QRandomGenerator random(11);
    for (int i = 0; i < count; ++i) {
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        QPainterPath path(QPointF(random.bounded(kBoard.width()), random.bounded(kBoard.height())));
        for (int p = 1; p < kPoints; ++p)
            path.lineTo(path.currentPosition()
                        + QPointF(random.bounded(9) - 4, random.bounded(9) - 4));
        // Finished first, as a stroke from a document is: its outline then gives it a picture.
        stroke->finishDrawing();
        stroke->setPath(path, false);
        board->page->addObject(stroke);
    }
    controller->setPage(board->page.get());
    board->view->setSceneRect(QRectF(QPointF(0, 0), QSizeF(kBoard)));
    board->window->resize(kBoard);
    board->window->show();
    QCoreApplication::processEvents();
    board->view->viewport()->repaint();
    return board;
}

// A small update is to stay as fast as it was before strokes drew their pictures at the first
// paint: these are the figures of that version on the development machine.
double smallUpdateGoalMs(int strokes)
{
    switch (strokes) {
    case 1000:
        return 0.07;
    case 5000:
        return 1.1;
    case 20000:
        return 5.1;
    default:
        return 0.0;
    }
}

void releaseBoard(std::unique_ptr<Board> &board)
{
    ViewController::getInstance()->setPage(nullptr);
    board->page.reset();
    board->window.reset();
    delete ViewController::existingInstance();
}

int visibleStrokes(Board &board, const QRect &viewportRect)
{
    return board.page->items(board.view->mapToScene(viewportRect)).size();
}

void paintView(benchmark::State &state, const QRect &area)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    std::unique_ptr<Board> board = makeBoard(int(state.range(0)));
    const QRect rect = area.isNull() ? board->view->viewport()->rect() : area;
    for (auto _ : state)
        board->view->viewport()->repaint(rect);
    // Page items in the painted area: the strokes there and the controller's cross marker.
    state.counters["visible"] = visibleStrokes(*board, rect);
    releaseBoard(board);
    qInstallMessageHandler(previous);
}

void fullRepaint(benchmark::State &state)
{
    paintView(state, QRect());
    const double goal = fullRepaintGoalMs(int(state.range(0)));
    if (goal > 0)
        state.counters["goal_ms"] = goal;
}

void smallUpdate(benchmark::State &state)
{
    paintView(state, QRect(910, 490, 100, 100));
    const double goal = smallUpdateGoalMs(int(state.range(0)));
    if (goal > 0)
        state.counters["goal_ms"] = goal;
}

// One stroke in the middle of the board moves and its area is repainted, as after an edit.
void editedStroke(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    std::unique_ptr<Board> board = makeBoard(int(state.range(0)));
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath path(QPointF(940, 520));
    path.lineTo(980, 560);
    stroke->finishDrawing();
    stroke->setPath(path, false);
    board->page->addObject(stroke);
    QCoreApplication::processEvents();
    board->view->viewport()->repaint();
    const QRect area(910, 490, 100, 100);
    double step = 4;
    for (auto _ : state) {
        stroke->moveBy(step, 0);
        step = -step;
        board->view->viewport()->repaint(area);
    }
    state.counters["visible"] = visibleStrokes(*board, area);
    const double goal = smallUpdateGoalMs(int(state.range(0)));
    if (goal > 0)
        state.counters["goal_ms"] = goal;
    releaseBoard(board);
    qInstallMessageHandler(previous);
}

// Times each step of a gesture (a move of the view and its repaint), and reports the median
// and the 95th percentile beside their goals.
template <typename Step>
void gestureSteps(benchmark::State &state, Step step)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    std::unique_ptr<Board> board = makeBoard(int(state.range(0)));
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        step(*board, n++);
        board->view->viewport()->repaint();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times.at(times.size() / 2);
        state.counters["p95_ms"] = times.at(std::min(times.size() - 1, times.size() * 95 / 100));
    }
    state.counters["median_goal_ms"] = 8.0;
    state.counters["p95_goal_ms"] = 16.0;
    releaseBoard(board);
    qInstallMessageHandler(previous);
}

// The view follows a finger 50 pixels at a time, back and forth, as the scroll tool moves it.
void panStep(benchmark::State &state)
{
    gestureSteps(state, [](Board &board, int n) {
        const double dx = (n / 8) % 2 == 0 ? 50.0 : -50.0;
        const QTransform t = board.view->transform();
        board.view->setTransform(QTransform::fromScale(t.m11(), t.m22())
                                 * QTransform::fromTranslate(t.dx() + dx, t.dy()));
    });
}

// A pinch: the zoom grows by a tenth at each step, up and down between 1 and 2.
void zoomStep(benchmark::State &state)
{
    gestureSteps(state, [](Board &board, int n) {
        const double z = 1.0 + 0.1 * (n % 20 < 10 ? n % 10 : 10 - n % 10);
        board.view->applyZoom(z);
    });
}

BENCHMARK(fullRepaint)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(panStep)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(zoomStep)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(smallUpdate)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(editedStroke)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_BENCHMARK_MAIN()
