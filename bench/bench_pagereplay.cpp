// Page replay: building the replay of a page with a long history (1000 strokes of 200 points,
// then 200 moves) while the teacher waits for the bar, and a speed change during play.
#include "benchmain.h"

#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bobjectanimation.h"

#include <QPainterPath>
#include <QSequentialAnimationGroup>
#include <QTransform>

#include <cmath>
#include <memory>

namespace {
constexpr int kStrokes = 1000;
constexpr int kPointsPerStroke = 200;
constexpr int kMoves = 200;

void record(BDocument *document, const BPropertiesList &undo, const BPropertiesList &redo)
{
    auto *command = new BObjectListUndo(QStringLiteral("change"));
    document->pushUndoCommand(command);
    command->setDocument(document);
    command->createUndoPoint(undo, redo);
}

// Every stroke is drawn as one undo step, as the pen records it; then some are moved.
std::unique_ptr<BDocument> makeHistory()
{
    // The whole history is kept (no undo limit), so the replay walks all of it.
    Settings::instance()->undoLimit = 0;
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    BPage *page = document->currentPage();
    QList<BPath *> strokes;
    for (int s = 0; s < kStrokes; ++s) {
        QPainterPath shape(QPointF(0, s));
        for (int i = 1; i < kPointsPerStroke; ++i)
            shape.lineTo(i * 5.0, s + 8.0 * std::sin(i * 0.2));
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        stroke->setPath(shape, false);
        stroke->setAnimationCreationTime(800);
        page->addObject(stroke);
        record(document.get(), {stroke->takeUndoProperties()}, {stroke->properties(0)});
        strokes.append(stroke);
    }
    for (int m = 0; m < kMoves; ++m) {
        BPath *stroke = strokes.at((m * 7) % kStrokes);
        stroke->setTransform(QTransform::fromTranslate(m, m));
        record(document.get(), {stroke->takeUndoProperties()}, {stroke->properties(0)});
    }
    return document;
}

void BM_BuildReplayOfLongHistory(benchmark::State &state)
{
    const std::unique_ptr<BDocument> document = makeHistory();
    int steps = 0;
    for (auto _ : state) {
        BObjectAnimation replay(document->currentPage(), nullptr);
        replay.extractChanges(document->undoStack(), {});
        steps = replay.stepCount();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["undo_steps"] = kStrokes + kMoves;
    state.counters["replay_steps"] = steps;
    state.counters["goal_ms"] = 500.0;
}

void BM_SpeedChangeDuringPlay(benchmark::State &state)
{
    const std::unique_ptr<BDocument> document = makeHistory();
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    replay.start();
    replay.pause();
    replay.group()->setCurrentTime(replay.group()->totalDuration() / 2);
    bool faster = true;
    for (auto _ : state) {
        replay.setSpeedMultiplier(faster ? 2.0 : 1.0);
        faster = !faster;
    }
    state.counters["replay_steps"] = replay.stepCount();
    state.counters["goal_ms"] = 16.0;
}
} // namespace

BENCHMARK(BM_BuildReplayOfLongHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeedChangeDuringPlay)->Unit(benchmark::kMillisecond);

TAVRIN_QUIET_BENCHMARK_MAIN()
