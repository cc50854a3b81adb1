// Shape recognition of a finished free-shape stroke, as the board runs it on the GUI thread
// when the pen lifts: the general recogniser's recognize() for boxes of 100, 500 and 1000 units
// a side with 50, 500 and 5000 path elements, the two strokes the teacher waits for most often
// (a rough rectangle and a dense scribble in a 500 x 500 box) and a stroke across a huge box.
#include "benchmain.h"
#include "model/shapeoutlines.h"
#include "recognition/shapes/generalshapesrecognizer.h"

#include <QElapsedTimer>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
// A rough rectangle filling the box: the outline sampled at that many points, each shaken
// by a few units.
QPainterPath roughRectangle(double side, double height, int elements)
{
    const QPainterPath outline = rectanglePath(QRectF(10, 10, side, height));
    QPainterPath stroke;
    for (int i = 0; i < elements; ++i) {
        const QPointF shake((i * 7) % 5 - 2, (i * 3) % 5 - 2);
        const QPointF point = outline.pointAtPercent(double(i) / (elements - 1)) + shake;
        if (i == 0)
            stroke.moveTo(point);
        else
            stroke.lineTo(point);
    }
    return stroke;
}

QPainterPath denseScribble(double side, int elements)
{
    QPainterPath stroke;
    unsigned state = 7;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 0xffff;
    };
    for (int i = 0; i < elements; ++i) {
        const QPointF point(next() * side, next() * side);
        if (i == 0)
            stroke.moveTo(point);
        else
            stroke.lineTo(point);
    }
    return stroke;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times recognize() once an iteration; reports the median and the goal beside it.
void measure(benchmark::State &state, const QPainterPath &stroke, int expected, double goalMs)
{
    GeneralShapesRecognizer recognizer;
    std::vector<double> times;
    int answer = -2;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        answer = recognizer.recognize(stroke);
        const double ms = timer.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        benchmark::DoNotOptimize(answer);
    }
    if (answer != expected)
        state.SkipWithError("the stroke was recognised as another shape");
    state.counters["median_ms"] = median(times);
    if (goalMs > 0)
        state.counters["goal_ms"] = goalMs;
    state.counters["elements"] = stroke.elementCount();
}

void recognizeBox(benchmark::State &state)
{
    const double side = state.range(0);
    const int elements = int(state.range(1));
    measure(state, roughRectangle(side, side, elements), GeneralShapesRecognizer::Rectangle, 0);
}

// The teacher's rough rectangle: the most common stroke of the tool.
void roughRectangleOf500Points(benchmark::State &state)
{
    measure(state, roughRectangle(500, 500, 500), GeneralShapesRecognizer::Rectangle, 30.0);
}

// The worst stroke of that size: a scribble that is no shape.
void denseScribbleOf2000Points(benchmark::State &state)
{
    measure(state, denseScribble(500, 2000), -1, 100.0);
}

// A rectangle drawn zoomed out across a 4000 x 3000 box is matched at 1024 x 768.
void rectangleIn4000By3000Box(benchmark::State &state)
{
    measure(state, roughRectangle(4000, 3000, 2000), GeneralShapesRecognizer::Rectangle, 1000.0);
}
} // namespace

BENCHMARK(recognizeBox)
        ->ArgsProduct({{100, 500, 1000}, {50, 500, 5000}})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(roughRectangleOf500Points)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(denseScribbleOf2000Points)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rectangleIn4000By3000Box)->UseManualTime()->Unit(benchmark::kMillisecond);

TAVRIN_QUIET_BENCHMARK_MAIN();
