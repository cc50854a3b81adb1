// The geometry instruments and the function plotter on a 1920 x 1080 main window, opened
// through the tool launchers as a teacher opens them. A rotation step of the ruler (the rotate
// icon's move, the body drawn anew, the mask set and the widget painted) and a drawing move of
// the compass (the same for the pencil leg following the pointer) have the goal of a median
// under 4 ms over 1000 steps. Panning the plotter with five curves resamples every curve and
// paints the view: median per pan step under 16 ms; recalcPlot of one curve on its own is
// measured beside it.
#include "app/mainwindow.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "board/viewcontroller.h"
#include "core/formulakitloader.h"
#include "instruments/compass.h"
#include "instruments/disciplinecontrolicon.h"
#include "instruments/functionplot.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/ruler.h"
#include "records/toolselection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QMetaObject>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr double kInstrumentGoalMs = 4.0;
constexpr double kPanGoalMs = 16.0;
constexpr int kSteps = 1000;

// Builds one left-button mouse event at a point given in screen coordinates and delivers it with
// sendEvent, which returns only after the widget has handled it. The callers' timers rely on this:
// a posted event would be handled outside the measured step.
void send(QWidget *widget, QEvent::Type type, const QPointF &global)
{
    const QPointF local = global - QPointF(widget->mapToGlobal(QPoint(0, 0)));
    // A move names no button as its cause but still reports the left one as held, which is what
    // makes it a drag. A release is the reverse: the left button is its cause and none is held any
    // more.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The point reached by turning from about centre by degrees, clockwise on screen.
QPointF turned(const QPointF &centre, const QPointF &from, double degrees)
{
    QLineF arm(centre, from);
    // QLineF angles grow counter-clockwise, so subtracting turns clockwise: an arm pointing right
    // at 0 degrees, turned by 0.5, points slightly downwards at 359.5. setAngle keeps the length,
    // so the point stays at its distance from the centre.
    arm.setAngle(arm.angle() - degrees);
    return arm.p2();
}

// The list is taken by value, so sorting leaves the caller's order alone. With an even count this
// is the upper of the two middle values: of 1000 steps, index 500.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void report(benchmark::State &state, const std::vector<double> &stepsMs, double goalMs)
{
    state.counters["median_ms"] = median(stepsMs);
    // max_element of an empty list gives end(), which must not be dereferenced. The goal is only
    // printed beside the figures; exceeding it does not fail the run.
    state.counters["worst_ms"]
            = stepsMs.empty() ? 0.0 : *std::max_element(stepsMs.begin(), stepsMs.end());
    state.counters["goal_ms"] = goalMs;
}

void rulerRotationStep(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_RULER);
    QCoreApplication::processEvents();
    Ruler *ruler = ViewController::instance()->ruler();
    auto *rotate = ruler ? ruler->findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"))
                         : nullptr;
    // rotate is also null when there is no ruler, so testing it first guards the call through
    // ruler.
    if (!rotate || !ruler->isVisible()) {
        state.SkipWithError("the ruler did not open");
        return;
    }
    // Taken once in screen coordinates, so all steps turn about the same fixed point. 1000 steps
    // of half a degree make 500 degrees, one full turn and 140 degrees more.
    const QPointF pivot = ruler->mapToGlobal(ruler->pivot().toPoint());
    std::vector<double> stepsMs;
    stepsMs.reserve(kSteps);
    for (auto _ : state) {
        QPointF grip = rotate->mapToGlobal(rotate->rect().center());
        send(rotate, QEvent::MouseButtonPress, grip);
        for (int i = 0; i < kSteps; ++i) {
            QElapsedTimer timer;
            timer.start();
            grip = turned(pivot, grip, 0.5);
            send(rotate, QEvent::MouseMove, grip);
            // The method is found by its name at run time, so the string has to match it. Called
            // from the ruler's own thread it runs at once, and its cost counts in this step.
            QMetaObject::invokeMethod(ruler, "_updateMask");
            // repaint() paints before it returns; update() would only queue the painting, and the
            // timer would miss it.
            ruler->repaint();
            stepsMs.push_back(timer.nsecsElapsed() / 1e6);
        }
        send(rotate, QEvent::MouseButtonRelease, grip);
    }
    report(state, stepsMs, kInstrumentGoalMs);
}

void compassDrawingMove(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_COMPASSES);
    QCoreApplication::processEvents();
    Compass *compass = ViewController::instance()->compass();
    if (!compass || !compass->isVisible()) {
        state.SkipWithError("the compass did not open");
        return;
    }
    std::vector<double> stepsMs;
    stepsMs.reserve(kSteps);
    int arcs = 0;
    // Counts the finished arcs for the check after the loop, which shows whether the simulated
    // drag really drew.
    QObject::connect(compass, &Compass::createArc, compass, [&arcs] { ++arcs; });
    for (auto _ : state) {
        // A point on the pencil leg, which hangs from the hinge at half the opening.
        QTransform leg;
        // The last operation added to a QTransform acts first on a point: the point is turned
        // about the origin and then moved to the hinge.
        leg.translate(compass->bodyCentre().x(), compass->bodyCentre().y());
        // Turning by 90 degrees would point the leg's x axis straight down on screen. An opening
        // of 40 gives 70, so the leg leans 20 degrees to the right of that.
        leg.rotate(90 - compass->opening() / 2);
        const QPointF needle = compass->mapToGlobal(compass->pivot().toPoint());
        // 300 along the leg and 30 to its side, mapped from the leg to the body, then to the
        // widget and to the screen.
        QPointF grip = compass->mapToGlobal(
                compass->bodyTransform().map(leg.map(QPointF(300, -30))).toPoint());
        send(compass, QEvent::MouseButtonPress, grip);
        for (int i = 0; i < kSteps; ++i) {
            QElapsedTimer timer;
            timer.start();
            // A negative angle turns counter-clockwise. The grip keeps its distance from the
            // needle, so the pointer follows a circle.
            grip = turned(needle, grip, -0.5);
            send(compass, QEvent::MouseMove, grip);
            QMetaObject::invokeMethod(compass, "_updateMask");
            compass->repaint();
            stepsMs.push_back(timer.nsecsElapsed() / 1e6);
        }
        send(compass, QEvent::MouseButtonRelease, grip);
    }
    // Each round is one press, 1000 moves and one release, and has to give exactly one arc.
    // Otherwise the timings would be of moves that drew nothing.
    if (arcs != int(state.iterations()))
        state.SkipWithError("the compass drew no arc");
    report(state, stepsMs, kInstrumentGoalMs);
}

// The plotter with its five curves, open over the whole window.
FunctionPlot *plotWithFiveCurves(benchmark::State &state)
{
    FormulaKitLoader::setFolder(QStringLiteral(TAVRIN_PLUGIN_DIR));
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_FUNCTION_GRAPH);
    QCoreApplication::processEvents();
    auto *plot = ViewController::instance()->parent()->findChild<FunctionPlot *>();
    if (!plot || !plot->isVisible()) {
        // The error is already recorded in the state when null is returned, so callers only have
        // to leave.
        state.SkipWithError("the plotter did not open");
        return nullptr;
    }
    for (const char *formula : {"sin(x)", "cos(x)", "tan(x)", "pow(x,2)", "log(10,x)"})
        plot->view()->createPlot(QString::fromLatin1(formula));
    // With fewer curves the pan figures would look better than they should, so any other count
    // ends the benchmark.
    if (plot->view()->plots().size() != 5) {
        state.SkipWithError("a curve was not plotted");
        return nullptr;
    }
    return plot;
}

void plotterPanStep(benchmark::State &state)
{
    // Has to exist before plotWithFiveCurves is called, and stays alive until the function ends.
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    FunctionPlot *plot = plotWithFiveCurves(state);
    if (!plot)
        return;
    FunctionPlotGraphicsView *view = plot->view();
    // A graphics view receives its mouse events through its viewport, so the drag is sent there
    // and not to the view.
    QWidget *surface = view->viewport();
    std::vector<double> stepsMs;
    for (auto _ : state) {
        const QPointF start = surface->mapToGlobal(surface->rect().center());
        QPointF at = start;
        send(surface, QEvent::MouseButtonPress, at);
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer timer;
            timer.start();
            // 100 steps of 3 pixels go right and 100 go back, while y alternates between -1 and
            // +1. The pointer gets 300 pixels away and ends where it began, so every round covers
            // the same stretch.
            at += QPointF(i < 100 ? 3 : -3, i % 2 ? 1 : -1);
            send(surface, QEvent::MouseMove, at);
            surface->repaint();
            stepsMs.push_back(timer.nsecsElapsed() / 1e6);
        }
        send(surface, QEvent::MouseButtonRelease, at);
    }
    report(state, stepsMs, kPanGoalMs);
}

void plotterRecalcOneCurve(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    FunctionPlot *plot = plotWithFiveCurves(state);
    if (!plot)
        return;
    FunctionPlotData *curve = plot->view()->plots().at(0);
    for (auto _ : state)
        plot->view()->recalcPlot(curve);
}

// One round already holds 1000 steps, so the time the library prints is for the whole round; the
// time of a step is in median_ms.
BENCHMARK(rulerRotationStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(compassDrawingMove)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(plotterPanStep)->Unit(benchmark::kMillisecond)->Iterations(3);
// No count is fixed here: the library chooses how often to repeat the call and prints the mean
// time of one.
BENCHMARK(plotterRecalcOneCurve)->Unit(benchmark::kMicrosecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
