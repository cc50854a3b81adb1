// The painted slider: a drag step (the button's move to the new value, value bar and text) on
// a 150 x 50 slider with a value text, and painting a 250 x 40 transparency slider offscreen.
// Both report the median of single steps or paints, the figure their goals are set in.
#include "benchmain.h"
#include "widgets/controls/customsliderwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int kMoves = 2000;

double medianMilliseconds(std::vector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1e6;
}

void sliderDrag(benchmark::State &state)
{
    QWidget window;
    window.resize(170, 70);
    auto *slider = new CustomSliderWidget(&window, CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    slider->setGeometry(10, 10, 150, 50);
    slider->setTextPercentage(true);
    window.show();
    QApplication::processEvents();
    CustomWidget *button = slider->sliderButton();
    const int y = button->y();
    // Back and forth over the whole track, one pixel at a time, as a slow drag would.
    const int last = int(slider->width() * 0.8 - button->width() + 1);

    int changes = 0;
    QObject::connect(slider, &CustomSliderWidget::valueChanged, slider, [&changes] { ++changes; });

    std::vector<qint64> steps;
    steps.reserve(kMoves);
    QElapsedTimer clock;
    int reached = 0;
    for (auto _ : state) {
        steps.clear();
        changes = 0;
        for (int i = 0; i < kMoves; ++i) {
            const int phase = i % (2 * last);
            button->move(phase < last ? phase : 2 * last - phase, y);
            clock.start();
            emit button->widgetMoved();
            steps.push_back(clock.nsecsElapsed());
        }
        reached += slider->value();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(reached);
    state.counters["moves"] = kMoves;
    // Every move but the turns at the ends gives a new value.
    state.counters["value_changes"] = changes;
    state.counters["median_move_ms"] = medianMilliseconds(steps);
    state.counters["goal_ms"] = 0.2;
}

void transparencyPaint(benchmark::State &state)
{
    CustomSliderWidget slider(nullptr, CustomSliderWidget::SS_TRANSPARENCY);
    slider.resize(250, 40);
    slider.setStyle(CustomSliderWidget::SS_TRANSPARENCY);
    slider.setValue(70);
    QImage target(slider.size(), QImage::Format_ARGB32_Premultiplied);
    // The first paint after a resize fits the pictures to the size; time the ones after it.
    slider.render(&target);

    std::vector<qint64> paints;
    QElapsedTimer clock;
    for (auto _ : state) {
        target.fill(Qt::transparent);
        clock.start();
        slider.render(&target);
        paints.push_back(clock.nsecsElapsed());
    }
    benchmark::DoNotOptimize(target.bits());
    state.counters["median_paint_ms"] = medianMilliseconds(paints);
    state.counters["goal_ms"] = 0.5;
}

BENCHMARK(sliderDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(transparencyPaint)->Unit(benchmark::kMicrosecond);
} // namespace

TAVRIN_BENCHMARK_MAIN()
