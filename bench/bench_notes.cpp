// The notebook's notes on a full page: writing them (every native save and auto-save with notes
// does), reading them back, and one eraser move over a page of long strokes.
#include "benchmain.h"
#include "notebook/notebookrig.h"
#include "notebook/boardinboardedge.h"

#include <cmath>

namespace {
constexpr int kPointsPerStroke = 200;
constexpr double kWriteGoalMs = 100.0;
constexpr double kReadGoalMs = 200.0;
constexpr double kEraseGoalMs = 16.0;

// Wavy strokes of 200 points, drawn with the pointer as a teacher writes: two columns of rows
// two pixels apart, so the eraser's square crosses a band of them.
struct WrittenNotebook : NotebookRig
{
    explicit WrittenNotebook(int strokes)
    {
        buildNotebook(QSize(1700, 1100));
        notebook->setTool(BoardInBoardEdge::Pen);
        for (int s = 0; s < strokes; ++s) {
            const QPoint origin(20 + (s / 500) * 840, 40 + (s % 500) * 2);
            press(origin);
            for (int i = 1; i < kPointsPerStroke; ++i)
                moveTo(origin + QPoint(i * 4, int(std::lround(6.0 * std::sin(i * 0.2)))));
            release(origin + QPoint(kPointsPerStroke * 4, 0));
        }
        notebook->setTool(BoardInBoardEdge::Select);
    }
    ~WrittenNotebook() { dropNotebook(); }
};

void writeNotes(benchmark::State &state)
{
    WrittenNotebook written(int(state.range(0)));
    QByteArray data;
    for (auto _ : state) {
        data = written.notebook->toNotesData();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["objects"] = written.notebook->objects().size();
    state.counters["bytes"] = data.size();
    state.counters["goal_ms"] = kWriteGoalMs;
}

void readNotes(benchmark::State &state)
{
    WrittenNotebook written(int(state.range(0)));
    const QByteArray data = written.notebook->toNotesData();
    bool read = false;
    for (auto _ : state) {
        read = written.notebook->loadNotesData(data);
        benchmark::DoNotOptimize(read);
    }
    state.counters["objects"] = written.notebook->objects().size();
    state.counters["read"] = read ? 1 : 0;
    state.counters["goal_ms"] = kReadGoalMs;
}

// Each move lands on a fresh band of the column, so every timed move cuts strokes; the page is
// read back from its notes (not timed) once the eraser has crossed the whole column.
void eraseMove(benchmark::State &state)
{
    WrittenNotebook written(int(state.range(0)));
    const QByteArray data = written.notebook->toNotesData();
    written.notebook->setTool(BoardInBoardEdge::Eraser);
    int step = 0;
    for (auto _ : state) {
        const QPoint at(20 + (step % 20) * 40, 40 + (step / 20) % 25 * 40);
        written.press(at);
        written.release(at);
        if (++step % 500 == 0) {
            state.PauseTiming();
            written.notebook->loadNotesData(data);
            state.ResumeTiming();
        }
    }
    state.counters["strokes"] = double(state.range(0));
    state.counters["goal_ms"] = kEraseGoalMs;
}
} // namespace

BENCHMARK(writeNotes)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(readNotes)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(eraseMove)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(1.0);

TAVRIN_QUIET_BENCHMARK_MAIN()
