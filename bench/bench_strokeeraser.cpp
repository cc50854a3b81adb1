// Line eraser: one eraser move cuts every stroke of a crowded page (1000 strokes crossing the
// eraser's track), the worst case for the per-move geometry.
#include "board/strokeeraser.h"

#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {
constexpr int kStrokes = 1000;
constexpr int kPointsPerStroke = 120;
constexpr double kEraserSize = 40.0;

// Wavy horizontal strokes stacked so that each one crosses the diagonal eraser track.
std::vector<QPainterPath> makeStrokes()
{
    std::vector<QPainterPath> strokes;
    strokes.reserve(kStrokes);
    for (int s = 0; s < kStrokes; ++s) {
        const double y = s * 1.0;
        QPainterPath path(QPointF(0, y));
        for (int i = 1; i < kPointsPerStroke; ++i) {
            const double x = i * 10.0;
            path.lineTo(QPointF(x, y + 8.0 * std::sin(i * 0.3)));
        }
        strokes.push_back(path);
    }
    return strokes;
}

void BM_EraserMoveAcrossStrokes(benchmark::State &state)
{
    const std::vector<QPainterPath> strokes = makeStrokes();
    StrokeEraser eraser(kEraserSize);
    int step = 0;
    long pieces = 0;
    for (auto _ : state) {
        // Each move places the square somewhere on the strokes' common band.
        const double x = (step * 37) % 1100;
        const double y = (step * 53) % 960;
        eraser.setPosition(QPointF(x, y));
        for (const QPainterPath &stroke : strokes) {
            bool cut = false;
            const QVector<QPainterPath> result = eraser.erasePath(stroke, &cut);
            pieces += result.size();
            benchmark::DoNotOptimize(cut);
        }
        ++step;
    }
    state.counters["strokes_per_move"] = kStrokes;
    // One eraser move across the crowded page within a 60 Hz frame.
    state.counters["goal_ms"] = 16.0;
    state.counters["pieces_per_move"]
            = benchmark::Counter(double(pieces) / std::max<int64_t>(1, state.iterations()));
}
} // namespace

BENCHMARK(BM_EraserMoveAcrossStrokes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
