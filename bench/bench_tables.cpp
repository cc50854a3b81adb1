// Tables: building a 99 x 99 table from the table tool onto a page, one split of a cell in
// it, a record round trip of it, opening it from its record on a fresh page, and one step of
// a border drag in a 30 x 30 table.
#include "benchmain.h"
#include "model/bpage.h"
#include "objects/table.h"
#include "objects/tableborder.h"
#include "objects/tablecell.h"
#include "records/toolselection.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The largest table the size dialog allows, and the goals for it.
constexpr int kLargest = 99;
constexpr double kLargeGoalMs = 300.0;
constexpr int kDragged = 30;
constexpr double kDragGoalMs = 2.0;

// A table from the table tool's size, on a page as the tool puts it there.
Table *toolTable(BPage *page, int side)
{
    ToolSelection::instance()->setTableSize(side, side);
    auto *table = new Table(QPointF(100, 100), QSizeF(), QString());
    page->addObject(table);
    return table;
}

// The scene indexes and polishes new items when the event loop next runs, as it does
// between a teacher's actions.
void settle()
{
    QCoreApplication::processEvents();
}

void reportMs(benchmark::State &state, qint64 nanoseconds, double goal)
{
    state.counters["ms"] = nanoseconds / 1e6 / state.iterations();
    state.counters["goal_ms"] = goal;
}

void buildLargeTable(benchmark::State &state)
{
    QElapsedTimer clock;
    qint64 building = 0;
    for (auto _ : state) {
        auto page = std::make_unique<BPage>();
        clock.start();
        benchmark::DoNotOptimize(toolTable(page.get(), kLargest));
        building += clock.nsecsElapsed();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    reportMs(state, building, kLargeGoalMs);
}

void splitCellOfLargeTable(benchmark::State &state)
{
    auto page = std::make_unique<BPage>();
    Table *table = toolTable(page.get(), kLargest);
    settle();
    QElapsedTimer clock;
    qint64 splitting = 0;
    for (auto _ : state) {
        // A cell from the middle of the table as it first was, so every split is alike.
        TableCell *cell = table->cells().at(table->cells().size() / 2);
        clock.start();
        table->split2x2(cell);
        splitting += clock.nsecsElapsed();
    }
    state.counters["cells"] = table->cells().size();
    reportMs(state, splitting, kLargeGoalMs);
}

void recordRoundTripOfLargeTable(benchmark::State &state)
{
    auto page = std::make_unique<BPage>();
    Table *table = toolTable(page.get(), kLargest);
    settle();
    QElapsedTimer clock;
    qint64 writing = 0;
    qint64 reading = 0;
    for (auto _ : state) {
        table->clearTrackedProperties();
        clock.start();
        const BProperties record = table->properties(1);
        writing += clock.nsecsElapsed();
        clock.start();
        table->setProperties(record);
        reading += clock.nsecsElapsed();
    }
    state.counters["write_ms"] = writing / 1e6 / state.iterations();
    state.counters["read_ms"] = reading / 1e6 / state.iterations();
    reportMs(state, writing + reading, kLargeGoalMs);
}

void openLargeTableFromRecord(benchmark::State &state)
{
    auto source = std::make_unique<BPage>();
    Table *table = toolTable(source.get(), kLargest);
    table->clearTrackedProperties();
    const BProperties record = table->properties(1);
    QElapsedTimer clock;
    qint64 opening = 0;
    for (auto _ : state) {
        auto page = std::make_unique<BPage>();
        clock.start();
        benchmark::DoNotOptimize(page->applyProperties(record));
        opening += clock.nsecsElapsed();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    // A figure to compare runs by: the goals are set for building, splitting and the record
    // round trip.
    state.counters["ms"] = opening / 1e6 / state.iterations();
}

void borderDragStep(benchmark::State &state)
{
    auto page = std::make_unique<BPage>();
    Table *table = toolTable(page.get(), kDragged);
    settle();
    // The inner vertical border in the middle: thirty cells on each side move with it.
    TableBorder *border = nullptr;
    for (TableBorder *candidate : table->borders()) {
        if (candidate->vertical && candidate->p1.x() == 100.0 * (kDragged / 2))
            border = candidate;
    }
    if (!border) {
        state.SkipWithError("no middle border");
        return;
    }
    QElapsedTimer clock;
    qint64 dragging = 0;
    qreal step = 1;
    for (auto _ : state) {
        clock.start();
        border->moveBy(QPointF(step, 0), true);
        dragging += clock.nsecsElapsed();
        step = -step;
    }
    reportMs(state, dragging, kDragGoalMs);
}

BENCHMARK(buildLargeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(splitCellOfLargeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(recordRoundTripOfLargeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(openLargeTableFromRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(borderDragStep)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    // Pages build tables from records through the program's own registration.
    Table::registerObjectKind();
    return BenchMain::run(argc, argv, true);
}
