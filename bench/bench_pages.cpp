// Pages and documents: building 5000 strokes on one page from their records, a tap selection
// among 5000 objects, switching pages in a 100-page document whose pages have 1920 x 1080
// picture backgrounds, and undoing a stroke on a board whose lesson pages are all built.
#include "benchinputs.h"
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/objectkindregistry.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
// Measures how BPage and BDocument cope as objects and pages grow in number, with strokes and
// pictures made from fixed seeds and formulas so that runs can be compared. Stroke records are
// timed with a page and without one, and a nearly free object kind then shows the page's own
// share. The page change benchmarks start from pictureDocument, while the last benchmark binds a
// document to a view through ViewController. Each benchmark sets dropMessages as message handler
// and puts the previous one back at its end.
const QSize kBoard(1920, 1080);
constexpr int kPoints = 40;
// Goals: a stroke record applied within 40 us, a page of 5000 strokes within 0.3 s.
constexpr double kRecordGoalUs = 40.0;
constexpr int kPageStrokes = 5000;
// At the record goal of 40 us, 5000 strokes come to 200 ms, so this limit leaves 100 ms on top.
constexpr double kPageGoalMs = 300.0;

// Debug lines are written for every object a record builds; the benchmark times the page.
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

// Complete records of pen strokes of 40 points each, spread over the board, in stacking order.
BPropertiesList strokeRecords(int count)
{
    // The fixed seed gives the same shapes on every call, so benchmarks with equal counts work on
    // equal strokes.
    QRandomGenerator random(7);
    BPropertiesList records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The number is padded to six hex digits, so each stroke has an id of its own: stroke 255
        // becomes s0000ff.
        BPath stroke(ToolSelection::T_PEN_PEN,
                     QStringLiteral("s%1").arg(i, 6, 16, QLatin1Char('0')));
        QPainterPath path(QPointF(random.bounded(kBoard.width()), random.bounded(kBoard.height())));
        // Each step moves by -4 to 4 in both directions, so after 39 steps a stroke is at most 156
        // pixels from its start either way. Strokes stay small and local, though one begun near
        // the edge may leave the board.
        for (int p = 1; p < kPoints; ++p)
            path.lineTo(path.currentPosition()
                        + QPointF(random.bounded(9) - 4, random.bounded(9) - 4));
        stroke.setPath(path, false);
        stroke.finishDrawing();
        stroke.setZValue(i);
        stroke.clearTrackedProperties();
        records.append(stroke.properties(1));
    }
    return records;
}

void applyStrokeRecords(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const BPropertiesList records = strokeRecords(count);
    // The handler holds for the whole process, so the previous one is kept here and put back after
    // the loop.
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    QElapsedTimer clock;
    qint64 applying = 0;
    for (auto _ : state) {
        // A fresh page for each run makes every record meet a page that does not hold its object
        // yet. On a page used before, the ids would already be taken.
        auto page = std::make_unique<BPage>();
        clock.start();
        for (const BProperties &record : records)
            benchmark::DoNotOptimize(page->applyProperties(record));
        applying += clock.nsecsElapsed();
        // Deleting the page with its objects is kept out of the framework's time, and the clock
        // was read before it.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    // Flat across the sizes when adding does not grow with the objects already there.
    state.counters["per_record_us"] = applying / 1e3 / (double(count) * state.iterations());
    state.counters["goal_us"] = kRecordGoalUs;
    if (count == kPageStrokes) {
        state.counters["page_ms"] = applying / 1e6 / state.iterations();
        state.counters["page_goal_ms"] = kPageGoalMs;
    }
}

// The same strokes built and read without a page: what the strokes themselves cost.
void strokesWithoutPage(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const BPropertiesList records = strokeRecords(count);
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    QElapsedTimer clock;
    qint64 building = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<BPath>> strokes;
        // Room for all strokes is made before the clock starts, so growing the vector is not
        // timed.
        strokes.reserve(count);
        clock.start();
        for (const BProperties &record : records) {
            auto stroke = std::make_unique<BPath>(ToolSelection::T_PEN_PEN,
                                                  record.value(QStringLiteral("objectId")));
            stroke->finishDrawing();
            stroke->setProperties(record);
            strokes.push_back(std::move(stroke));
        }
        building += clock.nsecsElapsed();
        state.PauseTiming();
        strokes.clear();
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    // The counter has the same name and unit as in applyStrokeRecords, so at 5000 strokes the
    // difference is roughly what the page adds: 35 us there and 25 us here would leave 10 us.
    state.counters["per_record_us"] = building / 1e3 / (double(count) * state.iterations());
}

// An object kind that costs next to nothing, so that what is timed is the page's own work.
class LightObject : public BObject, public QGraphicsRectItem
{
public:
    explicit LightObject(const QString &id)
        : BObject(id)
        , QGraphicsRectItem(0, 0, 10, 10)
    {
        // This type must match the one pageOwnWork registers and names in its records.
        setObjectType(ToolSelection::T_IMAGE);
        // A virtual call in a constructor reaches this class's own version. Both bases are built
        // by now, so the object can be handed over as its own graphics item.
        setupItem();
    }
    // The copy shares the id and starts with the default rectangle; position and stacking are not
    // carried over.
    BObject *clone() const override { return new LightObject(objectId()); }
    void setupItem() override { setGraphicsItem(this); }
};

void pageOwnWork(benchmark::State &state)
{
    // The kind has to be registered before the first record is applied, as the records name
    // T_IMAGE. It is unregistered after the loop, so that later benchmarks do not get LightObject
    // for that type.
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_IMAGE,
                                                 [](const ObjectKindRequest &request) -> BObject * {
                                                     return new LightObject(request.id);
                                                 });
    const int count = static_cast<int>(state.range(0));
    BPropertiesList records;
    for (int i = 0; i < count; ++i) {
        // A record holds just id, type and stacking value, which keeps the cost of reading
        // properties small beside the page's work.
        records.append({{QStringLiteral("objectId"),
                         QStringLiteral("o%1").arg(i, 6, 16, QLatin1Char('0'))},
                        {QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                        {QStringLiteral("zValue"), QString::number(i)}});
    }
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    QElapsedTimer clock;
    qint64 applying = 0;
    for (auto _ : state) {
        auto page = std::make_unique<BPage>();
        clock.start();
        for (const BProperties &record : records)
            benchmark::DoNotOptimize(page->applyProperties(record));
        applying += clock.nsecsElapsed();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    ObjectKindRegistry::instance()->unregisterKind(ToolSelection::T_IMAGE);
    state.counters["per_record_us"] = applying / 1e3 / (double(count) * state.iterations());
}

void tapSelection(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    BPage page;
    for (const BProperties &record : strokeRecords(5000))
        page.applyProperties(record);
    // A fixed seed again, so every run taps the same 256 places. They are used in turn, and tap
    // 257 starts over with the first, so that no single crowded or empty spot decides the figure.
    QRandomGenerator random(11);
    std::vector<QPointF> taps;
    for (int i = 0; i < 256; ++i)
        taps.emplace_back(random.bounded(kBoard.width()), random.bounded(kBoard.height()));
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cleared while the timing is paused, so each tap starts with nothing selected and pays
        // only for its own selection.
        page.clearSelection();
        // The path has a start point and no lines, like a tap without movement.
        const QPainterPath tap(taps[next++ % taps.size()]);
        state.ResumeTiming();
        page.selectInPath(tap, Qt::IntersectsItemShape, QTransform());
    }
    qInstallMessageHandler(previous);
}

std::unique_ptr<BDocument> pictureDocument(int pages)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    for (int i = 0; i < pages; ++i) {
        // A new document already has one page. Using it for the first picture makes the total
        // exactly the number asked for.
        BPage *page = i == 0 ? document->currentPage()
                             : document->addPage(QString(), QStringLiteral("Default"));
        QImage picture(kBoard, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, kBoard.width(), kBoard.height());
        // The hue moves 3 degrees a page, so 100 pages run from 0 to 297 and no two begin with the
        // same colour.
        gradient.setColorAt(0, QColor::fromHsv(i * 3 % 360, 120, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 3 + 90) % 360, 200, 120));
        painter.fillRect(picture.rect(), gradient);
        painter.setPen(QPen(Qt::black, 3));
        // The slope of the lines also depends on the page: on page index 50 the first line falls
        // from 50 to 100, on index 0 it is level.
        for (int line = 0; line < 40; ++line)
            painter.drawLine(0, line * 27 + i, kBoard.width(), line * 27 + 2 * i);
        painter.end();
        PageBackground background;
        background.setPixmap(QPixmap::fromImage(picture));
        background.fillMode = PageBackground::STRETCHED;
        page->setBackground(background);
    }
    return document;
}

// The first change after the backgrounds were set records every page's picture once; the
// change after it finds them recorded.
void firstPageSwitch(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    QElapsedTimer clock;
    double first = 0;
    double second = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The first change can be measured only once per document, so each run builds a new one,
        // with the painting of its 100 pictures outside the timing.
        std::unique_ptr<BDocument> document = pictureDocument(100);
        state.ResumeTiming();
        clock.start();
        document->setCurrentPage(0);
        first += clock.nsecsElapsed() / 1e6;
        clock.start();
        document->setCurrentPage(1);
        second += clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        document.reset();
        // Deletions put off to the event loop are carried out here, while timing is paused.
        // Otherwise the old pages could stay in memory beside the next document.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    state.counters["first_ms"] = first / state.iterations();
    state.counters["second_ms"] = second / state.iterations();
}

void pageSwitch(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    std::unique_ptr<BDocument> document = pictureDocument(100);
    // Past the first change every page record is at hand.
    document->setCurrentPage(1);
    int index = 1;
    for (auto _ : state) {
        // Counting starts at page 1, so the first timed change goes to page 2, and after page 99
        // it wraps to 0. The target therefore differs from the current page every time.
        index = (index + 1) % document->pageCount();
        document->setCurrentPage(index);
    }
    // The framework chooses the number of runs, so the length of the undo stack is printed with
    // the time it may bear on.
    state.counters["undo_steps"] = document->undoStack()->count();
    qInstallMessageHandler(previous);
}

// Undoing and redoing a page change hands every page its own record again.
void undoPageSwitch(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    std::unique_ptr<BDocument> document = pictureDocument(100);
    document->setCurrentPage(1);
    // The first change has already recorded the pictures, so this second one is the step undone
    // and redone below. Each run ends where it began, and its time covers one undo and one redo
    // together.
    document->setCurrentPage(2);
    for (auto _ : state) {
        document->undo();
        document->redo();
    }
    qInstallMessageHandler(previous);
}

// Undo and redo of one stroke on the first page of the lesson, every page built and
// previewed, on the board as the main window binds it. Goal: 30 ms each.
constexpr double kStrokeUndoGoalMs = 30.0;

void undoStroke(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    QTemporaryDir pictures;
    QWidget window;
    window.resize(BenchInputs::kBoard);
    ViewController *controller = ViewController::instance(&window);
    GraphicsView view(&window, ToolSelection::instance());
    view.resize(BenchInputs::kBoard);
    controller->setView(&view);
    // Declared after the window and view, so it is destroyed before them. The controller is given
    // null for page and manager at the end, while both still exist.
    BDocumentManager documents(controller);
    controller->setDocumentManager(&documents);
    BDocument *document = documents.document();
    BenchInputs::fillLesson(document, QDir(pictures.path()), int(state.range(0)));
    // Connected only after the lesson is filled, so filling does not reach the controller this
    // way. Preview requests that undo and redo send from now on do.
    QObject::connect(document, &BDocument::previewUpdateRequest, controller,
                     &ViewControllerBase::updatePagePreview);
    document->setCurrentPage(0);
    controller->setPage(document->currentPage());
    controller->updatePagesList();

    // Added after all the set-up, so that it is the change the first undo meets. It runs from x
    // 200 to 395 and stays between y 200 and 224, well inside the board.
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath path(QPointF(200, 200));
    for (int p = 1; p < kPoints; ++p)
        path.lineTo(200 + p * 5, 200 + (p % 7) * 4);
    stroke->setPath(path, false);
    stroke->finishDrawing();
    controller->addToCurrentPage(stroke, false);

    QElapsedTimer clock;
    double undoing = 0;
    double redoing = 0;
    // Undo comes first and redo puts the stroke back, so every run starts from the same state.
    // Events are not processed in the loop, so the figures hold what the two calls do before they
    // return.
    for (auto _ : state) {
        clock.start();
        document->undo();
        undoing += clock.nsecsElapsed() / 1e6;
        clock.start();
        document->redo();
        redoing += clock.nsecsElapsed() / 1e6;
    }
    // Both are taken from the controller before the document manager goes out of scope, so it is
    // not left pointing at a destroyed page or manager.
    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
    qInstallMessageHandler(previous);
    state.counters["undo_ms"] = undoing / state.iterations();
    state.counters["redo_ms"] = redoing / state.iterations();
    state.counters["goal_ms"] = kStrokeUndoGoalMs;
}

BENCHMARK(applyStrokeRecords)->Arg(1000)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(strokesWithoutPage)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(pageOwnWork)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(tapSelection)->Unit(benchmark::kMicrosecond);
// The number of runs is fixed because each one paints 100 pictures while the timing is paused.
// Left to itself, the framework would repeat until enough timed work had gathered, with all that
// painting each time.
BENCHMARK(firstPageSwitch)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(pageSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(undoPageSwitch)->Unit(benchmark::kMicrosecond);
// The two sizes go to fillLesson; similar times for 10 and 100 mean that undoing a stroke does not
// depend on the length of the lesson.
BENCHMARK(undoStroke)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_BENCHMARK_MAIN()
