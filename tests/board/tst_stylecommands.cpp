/*
 * Applies pen and fill changes to selected objects through the controller and checks what reaches
 * the undo stack and the documentUpdate signal. One controller and one document manager serve all
 * the tests, while the page is set before each test and taken away after it. The main test runs
 * once per command: it sets up two shapes, selects them, changes the style, sends the closing
 * notice where one is needed, and then undoes the step. The others cover objects that take no pen
 * colour and the centre and radius markers of an ellipse.
 */
#include "board/selection.h"

#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"

#include <QSignalSpy>
#include <QUndoStack>

namespace {
// The data table stores these as int, so the enum needs no meta-type registration.
enum Command { PenColor, PenWidth, FillColor, NoFill };
}

class TestStyleCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandIsOneUndoStepAndPublished_data();
    void commandIsOneUndoStepAndPublished();
    void unsupportedObjectsAreLeftAndLogged();
    void shapeMarkerTogglesBack();

private:
    BPath *addShape(const QRectF &rect);
    // Owned here and handed to the controller as a plain pointer, so it has to live as long as the
    // controller may use it.
    std::unique_ptr<BDocumentManager> documents;
    ViewController *controller = nullptr;
    BPage *page = nullptr;
};

void TestStyleCommands::initTestCase()
{
    controller = ViewController::instance(nullptr);
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
}

void TestStyleCommands::init()
{
    page = documents->document()->currentPage();
    QVERIFY(page);
    controller->setPage(page);
}

void TestStyleCommands::cleanup()
{
    // The selection belongs to the controller, which outlasts the test, so it is emptied while its
    // page is still set.
    controller->selection()->removeSelectedItems();
    controller->setPage(nullptr);
}

// Makes a finished ellipse on the current page. QGraphicsItem ignores selection requests without
// the selectable flag, so it is set here.
BPath *TestStyleCommands::addShape(const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_SHAPE_ELLIPSE);
    QPainterPath shape;
    shape.addEllipse(rect);
    path->setPath(shape, false);
    path->finishDrawing();
    controller->addToCurrentPage(path, false);
    path->setFlag(QGraphicsItem::ItemIsSelectable);
    return path;
}

void TestStyleCommands::commandIsOneUndoStepAndPublished_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("changed"); // objects whose record changed
    QTest::newRow("pen colour") << int(PenColor) << 2;
    QTest::newRow("pen width") << int(PenWidth) << 2;
    QTest::newRow("fill colour") << int(FillColor) << 2;
    // The second shape has no fill to turn off, so only the first is recorded.
    QTest::newRow("no fill") << int(NoFill) << 1;
}

void TestStyleCommands::commandIsOneUndoStepAndPublished()
{
    QFETCH(int, command);
    QFETCH(int, changed);
    BPath *first = addShape(QRectF(0, 0, 100, 60));
    BPath *second = addShape(QRectF(200, 0, 80, 80));
    first->setBrushColor(Qt::yellow);
    first->setBrushStyle(Qt::SolidPattern);
    // Records the yellow fill as a step of its own before the steps are counted. Undoing the
    // command then returns to yellow and not to the unfilled shape.
    controller->requestObjectPropertiesChanged(first);
    const QPen penBefore[] = {first->pen(), second->pen()};
    const QBrush brushBefore[] = {first->brush(), second->brush()};

    Selection *frame = controller->selection();
    frame->addObject(first, false);
    frame->addObject(second, false);
    QUndoStack *stack = documents->document()->undoStack();
    const int steps = stack->count();
    // The spy starts after the set-up, so only what the command publishes is counted.
    QSignalSpy published(controller, &ViewController::documentUpdate);

    switch (command) {
    case PenColor:
        controller->itemSetPenColor(QColor(Qt::red));
        QCOMPARE(first->pen().color(), QColor(Qt::red));
        QCOMPARE(second->pen().color(), QColor(Qt::red));
        break;
    case PenWidth:
        controller->itemSetPenWidth(9);
        QCOMPARE(first->pen().width(), 9);
        QCOMPARE(second->pen().width(), 9);
        break;
    case FillColor:
        controller->itemSetFillColor(QColor(Qt::blue));
        QCOMPARE(second->brush().color(), QColor(Qt::blue));
        // The second shape had no fill before, so setting a colour must also switch its brush to
        // solid.
        QCOMPARE(second->brush().style(), Qt::SolidPattern);
        break;
    case NoFill:
        // A fully transparent pick turns the fill off rather than painting it clear.
        controller->itemSetFillColor(QColor(0, 0, 0, 0));
        QCOMPARE(first->brush().style(), Qt::NoBrush);
        break;
    }

    // A colour pick is recorded at once; width and fill change many times in a slider drag
    // and wait for the menu's notice on release.
    if (command != PenColor) {
        QCOMPARE(stack->count(), steps);
        QCOMPARE(published.count(), 0);
        controller->requestObjectPropertiesChanged();
    }
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(published.count(), 1);
    QCOMPARE(published.first().at(1).toBool(), false);
    const BPropertiesList records = published.first().first().value<BPropertiesList>();
    QStringList ids;
    for (const BProperties &record : records)
        ids.append(record.value(QStringLiteral("objectId")));
    // Records follow the order in which the shapes were added. With changed = 2 both ids are
    // expected; with 1, mid(0, 1) leaves only the first, the shape that had a fill to lose.
    QCOMPARE(ids, (QStringList{first->objectId(), second->objectId()}).mid(0, changed));

    // A further notice records nothing more.
    controller->requestObjectPropertiesChanged();
    QCOMPARE(stack->count(), steps + 1);

    frame->removeSelectedItems();
    stack->undo();
    // One undo has to restore both shapes, because the command was recorded as a single step.
    QCOMPARE(first->pen(), penBefore[0]);
    QCOMPARE(second->pen(), penBefore[1]);
    QCOMPARE(first->brush(), brushBefore[0]);
    QCOMPARE(second->brush(), brushBefore[1]);
}

void TestStyleCommands::unsupportedObjectsAreLeftAndLogged()
{
    BPath *shape = addShape(QRectF(0, 0, 100, 60));
    // An image takes no pen colour. In a mixed selection it must be passed over with one log line,
    // while the shape beside it still changes.
    auto *picture = new BImage();
    controller->addToCurrentPage(picture, false);
    const QPen picturePen = picture->pen();
    Selection *frame = controller->selection();
    frame->addObject(shape, false);
    frame->addObject(picture, false);

    LogCapture log;
    controller->itemSetPenColor(QColor(Qt::green));
    QCOMPARE(shape->pen().color(), QColor(Qt::green));
    QCOMPARE(picture->pen(), picturePen);
    QCOMPARE(log.lines.count(QStringLiteral("Unsupported object type to apply pen color")), 1);
}

void TestStyleCommands::shapeMarkerTogglesBack()
{
    BPath *shape = addShape(QRectF(0, 0, 100, 100));
    Selection *frame = controller->selection();
    frame->addObject(shape, false);
    // Read and not assumed, so the test holds whichever way the marker starts. Marker 0 is the
    // centre and marker 1 the radius.
    const bool centre = shape->circleShowCenter();
    frame->toggleShapeMarker(0);
    QCOMPARE(shape->circleShowCenter(), !centre);
    // Turning the centre marker on or off must not bring up the radius marker.
    QCOMPARE(shape->circleShowRadius(), false);
    frame->toggleShapeMarker(0);
    QCOMPARE(shape->circleShowCenter(), centre);
    frame->toggleShapeMarker(1);
    QVERIFY(shape->circleShowRadius());
}

TAVRIN_TEST_MAIN(TestStyleCommands)
#include "tst_stylecommands.moc"
