// Mind maps on the board: routing the lines of a node with 20 children on one drag step of the
// selection, and building and laying out a map of 200 nodes, put on the page as one undo step.
#include "benchinputs.h"
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QElapsedTimer>
#include <QUndoStack>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr double kMoveGoalMs = 2.0;
constexpr double kBuildGoalMs = 200.0;

// A root with the given children, each with the given grandchildren, spread around it.
std::unique_ptr<MindMapTree> makeTree(int children, int grandchildren)
{
    auto tree = std::make_unique<MindMapTree>();
    // Adds one node to the tree and enters its id in the parent's connections. The parent's record
    // is looked up and used directly, so a parent has to be added before its children; the root
    // passes an empty parent id and skips that step.
    const auto record = [&](const QString &id, const QString &parent, double angle) {
        auto data = QSharedPointer<MindMapNodeData>::create();
        data->id = id;
        data->title = id;
        data->parentId = parent;
        data->angle = angle;
        data->penSize = 2;
        data->penColor = Qt::black;
        data->fillColor = QColor(153, 204, 51);
        data->fontColor = Qt::black;
        tree->addRecord(data);
        if (!parent.isEmpty())
            tree->record(parent)->connections.append(id);
        return data;
    };
    tree->setRoot(record(QStringLiteral("root"), QString(), 0));
    for (int c = 0; c < children; ++c) {
        const QString child = QStringLiteral("c%1").arg(c);
        // Spreads the children evenly over the circle: 20 children stand 18 degrees apart.
        const double angle = 360.0 * c / children;
        record(child, QStringLiteral("root"), angle);
        // Grandchildren fan out in steps of 10 degrees around their parent's angle. The halving is
        // in whole numbers: 14 run from -70 to +60 degrees, 21 from -100 to +100.
        for (int g = 0; g < grandchildren; ++g)
            record(QStringLiteral("%1g%2").arg(child).arg(g), child,
                   angle + (g - grandchildren / 2) * 10.0);
    }
    return tree;
}

// The board as the program runs it: a controller with its view, document and selection.
struct Board
{
    Board()
    {
        window.resize(BenchInputs::kBoard);
        controller = ViewController::instance(&window);
        view = new GraphicsView(&window, ToolSelection::instance());
        view->resize(BenchInputs::kBoard);
        controller->setView(view);
        documents = std::make_unique<BDocumentManager>(controller);
        controller->setDocumentManager(documents.get());
        controller->setPage(documents->document()->currentPage());
    }
    ~Board()
    {
        // Members are destroyed in reverse order, documents before window. The controller has to
        // let go of the page and the manager first, or it would keep pointers to destroyed
        // objects.
        controller->setPage(nullptr);
        controller->setDocumentManager(nullptr);
    }
    MindMap *build(std::unique_ptr<MindMapTree> tree)
    {
        auto *map = new MindMap;
        map->setMindMapId(QStringLiteral("bench"));
        map->setCentre(QPointF(960, 540));
        // The tree is handed over for good, so each map needs a new one. Id and centre are already
        // set when it arrives.
        map->setTree(std::move(tree));
        return map;
    }

    QWidget window;
    ViewController *controller = nullptr;
    GraphicsView *view = nullptr;
    std::unique_ptr<BDocumentManager> documents;
};

void moveNodeWithChildren(benchmark::State &state)
{
    Board board;
    MindMap *map = board.build(makeTree(int(state.range(0)), 0));
    BObject *root = map->nodesById().value(QStringLiteral("root"));
    // Without the root or with a line missing, a drag step would route fewer lines than the
    // benchmark stands for.
    if (!root || map->arrows().size() != state.range(0)) {
        state.SkipWithError("the map was not built with a line to every child");
        return;
    }
    Selection *frame = board.controller->selection();
    frame->addObject(root, true);
    QElapsedTimer clock;
    double moving = 0;
    int step = 0;
    for (auto _ : state) {
        // Steps alternate between (3, -2) and (-3, 2), so the root is back in place after every
        // second one and does not drift, however many rounds the library runs.
        const QPointF delta = (step++ % 2) ? QPointF(-3, 2) : QPointF(3, -2);
        clock.start();
        frame->moveObjectsBy(delta);
        moving += clock.nsecsElapsed() / 1e6;
    }
    frame->removeSelectedItems();
    state.counters["move_ms"] = moving / state.iterations();
    state.counters["goal_ms"] = kMoveGoalMs;
}

void buildMap(benchmark::State &state)
{
    Board board;
    BDocument *document = board.documents->document();
    double building = 0;
    QElapsedTimer clock;
    int nodes = 0;
    for (auto _ : state) {
        // Making the records falls outside the clock but inside the library's own timing, so
        // build_ms can be lower than the time the library prints.
        std::unique_ptr<MindMapTree> tree = makeTree(int(state.range(0)), int(state.range(1)));
        clock.start();
        MindMap *map = board.build(std::move(tree));
        building += clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // Read before the undo below, which empties the page again.
        nodes = map->nodes().size();
        // Undoing the step takes nodes and lines off again for the next round.
        document->undo();
        // An undone step stays on the stack for redo; clearing drops it, so every round starts
        // with an empty stack.
        document->undoStack()->clear();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
    state.counters["build_ms"] = building / state.iterations();
    state.counters["goal_ms"] = kBuildGoalMs;
}

BENCHMARK(moveNodeWithChildren)->Arg(20)->Unit(benchmark::kMillisecond);
// 1 + 13 + 13 * 14 = 196 and 1 + 9 + 9 * 21 = 199: about 200 nodes, shallow and bushy.
BENCHMARK(buildMap)->Args({13, 14})->Args({9, 21})->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
