// The mandala in STAR mode (16 copies of every stroke) on a 1920 x 1080 board: one pointer move
// with the canvas brought up to date (goal: median under 2 ms), and Apply of strokes totalling
// 10,000 points, from the press on Apply to the pen objects on the page (goal: under 200 ms).
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "model/bpage.h"
#include "presentation/mandala.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {
const QRectF kArea(0, 0, 1920, 1080);

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void mouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

// A wandering stroke of the given number of points around the upper right of the area.
QPointF strokePoint(int stroke, int i)
{
    const double angle = i * 0.05 + stroke;
    return QPointF(1300 + 250 * qCos(angle) + (i % 7), 300 + 150 * qSin(angle * 1.3) + stroke);
}

void starMove(benchmark::State &state)
{
    QGraphicsScene scene(kArea);
    auto *mandala = new Mandala;
    scene.addItem(mandala);
    mandala->setArea(kArea);
    mandala->setMode(STAR);
    QImage target(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    mouse(&scene, QEvent::GraphicsSceneMousePress, strokePoint(0, 0));
    std::vector<double> times;
    QElapsedTimer clock;
    int i = 1;
    for (auto _ : state) {
        for (int n = 0; n < 500; ++n, ++i) {
            const QPointF at = strokePoint(0, i);
            clock.start();
            mouse(&scene, QEvent::GraphicsSceneMouseMove, at);
            // The board repaints the patch under the pointer, which brings the canvas up to
            // date with the new piece in all sixteen places.
            QStyleOptionGraphicsItem option;
            option.exposedRect = QRectF(at - QPointF(40, 40), QSizeF(80, 80));
            mandala->paint(&painter, &option);
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, strokePoint(0, i));
    state.counters["move_median_ms"] = median(times);
    state.counters["median_goal_ms"] = 2.0;
}

void starApply(benchmark::State &state)
{
    QWidget window;
    window.resize(kArea.size().toSize());
    ViewController *controller = ViewController::instance(&window);
    auto *view = new GraphicsView(&window, ToolSelection::instance());
    view->setGeometry(kArea.toRect());
    controller->setView(view);
    double lastMs = 0;
    int made = 0;
    for (auto _ : state) {
        BPage page;
        PageBackground background;
        background.color = Qt::white;
        page.setBackground(background);
        controller->setPage(&page);
        view->setSceneRect(kArea);
        window.show();
        QCoreApplication::processEvents();
        ToolSelection::instance()->startMandala();
        Mandala *mandala = controller->mandala();
        mandala->setMode(STAR);
        // Twenty strokes of 500 points.
        for (int stroke = 0; stroke < 20; ++stroke) {
            mouse(&page, QEvent::GraphicsSceneMousePress, strokePoint(stroke, 0));
            for (int i = 1; i < 500; ++i)
                mouse(&page, QEvent::GraphicsSceneMouseMove, strokePoint(stroke, i));
            mouse(&page, QEvent::GraphicsSceneMouseRelease, strokePoint(stroke, 499));
        }
        const int before = page.objects().size();
        const QPointF apply = mandala->mapToScene(mandala->applyButtonRect().center());
        QElapsedTimer clock;
        clock.start();
        mouse(&page, QEvent::GraphicsSceneMousePress, apply);
        lastMs = clock.nsecsElapsed() / 1e6;
        made = page.objects().size() - before;
        mouse(&page, QEvent::GraphicsSceneMouseRelease, apply);
        controller->setPage(nullptr);
    }
    state.counters["apply_ms"] = lastMs;
    state.counters["objects"] = made;
    state.counters["goal_ms"] = 200.0;
}
} // namespace

BENCHMARK(starMove)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(starApply)->Unit(benchmark::kMillisecond)->Iterations(1);

TAVRIN_QUIET_BENCHMARK_MAIN()
