/*
 * Drives the view controller with synthetic mouse events and direct calls, then checks what each
 * tool leaves behind: objects on the page, the selection, undo steps and documentUpdate signals.
 * One board is built for the whole run, while init and cleanup open and close a document around
 * each test, so undo counts start at zero. The active tool and its parameters live in the
 * ToolSelection singleton, so a test sets the tool before it sends the first press. Positions are
 * viewport pixels and the expected geometry uses the same numbers in scene coordinates, so the
 * tests rely on an unscaled, unscrolled view.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "board/multiclick.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bscratchcard.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// QObject has to stay the first base, because moc requires it. Qt Test runs the private slots in
// the order they are declared, calling init and cleanup around each one, and a slot ending in
// _data feeds its rows to the slot of the same name.
class TestObjectCreation : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectedAfterCreation_data();
    void selectedAfterCreation();
    void textSpansToTheViewsEdge();
    void toolFirstFormIsFinished();
    void auxiliaryStrokesAreNoPageObjects_data();
    void auxiliaryStrokesAreNoPageObjects();
    void toolsWithoutObject();
    void crossCursorAfterCreation();
    void lassoSelectsWhatItTouches();
    void fadedLaserLeavesNoUndoStep();
    void scratchCardIsDrawnOutAndScratched();
    void lineEraserGestureIsOneStep();
    void desktopSnapshotFollowsTheTool();
    void pointToPointClicksMakeOneLine();

private:
    void sendMouse(QEvent::Type type, const QPoint &pos);
    void drag(const QVector<QPoint> &points);
};

// The event is sent rather than posted, so its handlers have finished when this returns and a
// caller can check the page at once.
void TestObjectCreation::sendMouse(QEvent::Type type, const QPoint &pos)
{
    // The buttons argument is the state after the event: on release the left button is already up,
    // while during a move it is still held.
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // A move is caused by no button, so its button argument is NoButton even though the left one
    // is down. Without that difference it would not look like a real drag.
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// Needs at least one point, since first() and last() are taken unchecked. Four points give one
// press, three moves and one release, five events in all.
void TestObjectCreation::drag(const QVector<QPoint> &points)
{
    sendMouse(QEvent::MouseButtonPress, points.first());
    // Starts at 1 because the press has already delivered point 0.
    for (int i = 1; i < points.size(); ++i)
        sendMouse(QEvent::MouseMove, points.at(i));
    // The release repeats the last position, so it adds no new point to the path.
    sendMouse(QEvent::MouseButtonRelease, points.last());
}

void TestObjectCreation::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(800, 600), true);
    window->show();
    // If the window does not appear in time this fails, and Qt Test then runs none of the tests.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestObjectCreation::init()
{
    openDocument(QRectF(0, 0, 800, 600));
    ToolSelection::ToolParams params;
    params.width = 4;
    params.strokeColor = QColor(200, 30, 30);
    params.fillColor = QColor(30, 200, 30);
    // The parameters are set again for each test because the singleton outlives the document, and
    // the line eraser test changes the width to 40.
    ToolSelection::instance()->setCurrentParams(params, false);
}

void TestObjectCreation::cleanup()
{
    // The tool is dropped while the document is still open, so the next test does not start with
    // this one's tool.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    closeDocument();
    // Override cursors form a stack and each restore pops one entry, so the loop runs until none
    // is left. The cursor test leaves at least one behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Tool and resulting type differ only for the fill layer, which ends up as an image. The first
// four rows expect an unselected object, the other six a selected one.
void TestObjectCreation::selectedAfterCreation_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selected");
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << int(ToolSelection::T_PEN_PEN) << false;
    QTest::newRow("highlighter") << int(ToolSelection::T_PEN_HIGHTLIGHTER)
                                 << int(ToolSelection::T_PEN_HIGHTLIGHTER) << false;
    QTest::newRow("fill layer") << int(ToolSelection::T_FILL) << int(ToolSelection::T_IMAGE)
                                << false;
    QTest::newRow("scratch card") << int(ToolSelection::T_SCRATCHCARD)
                                  << int(ToolSelection::T_SCRATCHCARD) << false;
    QTest::newRow("line") << int(ToolSelection::T_LINE_LINE) << int(ToolSelection::T_LINE_LINE)
                          << true;
    QTest::newRow("arrow") << int(ToolSelection::T_LINE_ARROW) << int(ToolSelection::T_LINE_ARROW)
                           << true;
    QTest::newRow("rectangle") << int(ToolSelection::T_SHAPE_RECTANGLE)
                               << int(ToolSelection::T_SHAPE_RECTANGLE) << true;
    QTest::newRow("ellipse") << int(ToolSelection::T_SHAPE_ELLIPSE)
                             << int(ToolSelection::T_SHAPE_ELLIPSE) << true;
    QTest::newRow("text") << int(ToolSelection::T_TEXT) << int(ToolSelection::T_TEXT) << true;
    QTest::newRow("cube") << int(ToolSelection::T_3DSHAPE_CUBE)
                          << int(ToolSelection::T_3DSHAPE_CUBE) << true;
}

void TestObjectCreation::selectedAfterCreation()
{
    QFETCH(int, tool);
    QFETCH(int, type);
    QFETCH(bool, selected);
    ToolSelection::instance()->setCurrentTool(ToolSelection::Tools(tool));
    // The spy has to exist before the drag, or the signal sent while drawing would be missed.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    drag({QPoint(100, 100), QPoint(150, 140), QPoint(220, 200), QPoint(300, 260)});

    QCOMPARE(page()->objects().size(), 1);
    BObject *object = page()->objects().first();
    QCOMPARE(object->objectType(), type);
    const BObjectList selection = controller->selection()->selectedObjects();
    // Membership alone would pass with other objects selected too; the size check that follows
    // rules that out.
    QCOMPARE(selection.contains(object), selected);
    QCOMPARE(selection.size(), selected ? 1 : 0);
    // Whatever the tool, drawing one object is one step.
    QCOMPARE(document()->undoStack()->count(), 1);
    // Five mouse events must lead to one announcement, not one for each move.
    QCOMPARE(published.count(), 1);
    QVERIFY(documents->isDocumentModified());
}

// Only the corner of the 2 by 2 rectangle matters here: the text starts at (120, 80), and its size
// comes from the view and a fixed height.
void TestObjectCreation::textSpansToTheViewsEdge()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_TEXT);
    auto *text = dynamic_cast<BText *>(
            controller->addSceneItem(QRectF(120, 80, 2, 2), ToolSelection::T_TEXT));
    QVERIFY(text);
    // The text reaches to 10 short of the view's right edge. For a view 800 wide that is 800 - 120
    // - 10 = 670.
    QCOMPARE(text->width(), double(view->width() - 120 - 10));
    QCOMPARE(text->height(), 40.0);
    QCOMPARE(text->mapToScene(QPointF(0, 0)), QPointF(120, 80));
    QVERIFY(text->isSelected());
}

// The overload that takes the tool first returns a completed object with the full rectangle as its
// shape, so no drag has to follow.
void TestObjectCreation::toolFirstFormIsFinished()
{
    QSignalSpy published(controller, &ViewController::documentUpdate);
    auto *shape = dynamic_cast<BPath *>(
            controller->addSceneItem(ToolSelection::T_SHAPE_RECTANGLE, QRectF(10, 20, 100, 50)));
    QVERIFY(shape);
    QVERIFY(!shape->isDrawing());
    QCOMPARE(shape->animationCreationTime(), 500);
    // This is the bounding box of the path itself, so the pen width does not enlarge it.
    QCOMPARE(shape->path().boundingRect(), QRectF(10, 20, 100, 50));
    QVERIFY(page()->objects().contains(shape));
    // A ready-made object is recorded at once.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 1);
}

void TestObjectCreation::auxiliaryStrokesAreNoPageObjects_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("lasso") << int(ToolSelection::T_SELECTION);
    QTest::newRow("select and delete") << int(ToolSelection::T_ERASER_SELECTDELETE);
    QTest::newRow("pie chart sketch") << int(ToolSelection::T_INKFORM_PIE_CHART);
}

// Tests the stroke in two ways: created directly, where it must be in the scene but not among the
// page's objects, and then drawn by a whole gesture.
void TestObjectCreation::auxiliaryStrokesAreNoPageObjects()
{
    QFETCH(int, tool);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    BObject *stroke = controller->addSceneItem(QRectF(50, 50, 2, 2), ToolSelection::Tools(tool));
    QVERIFY(stroke);
    QCOMPARE(stroke->graphicsItem()->scene(), page());
    // The largest double as z value keeps the stroke above whatever else is in the scene.
    QCOMPARE(stroke->graphicsItem()->zValue(), std::numeric_limits<double>::max());
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(published.count(), 0);

    // Drawn to its end, it still leaves neither an object nor a record.
    ToolSelection::instance()->setCurrentTool(ToolSelection::Tools(tool));
    drag({QPoint(300, 300), QPoint(340, 320), QPoint(380, 380), QPoint(300, 390)});
    // Objects passed to deleteLater normally wait for the event loop. Flushing those deletions
    // here lets the checks below see the state after the clean-up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(published.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
}

// A null result is the answer both for tools that create no object and for a controller without a
// page.
void TestObjectCreation::toolsWithoutObject()
{
    LogCapture log;
    QVERIFY(!controller->addSceneItem(QRectF(0, 0, 2, 2), ToolSelection::T_SHAPE_POLYGON));
    QVERIFY(log.contains(QStringLiteral("item not implemented:")));
    QVERIFY(!controller->addSceneItem(QRectF(0, 0, 2, 2), ToolSelection::T_GROUP));

    controller->setPage(nullptr);
    // Emptied so that the next check can only find a message logged after the page was removed.
    log.lines.clear();
    QVERIFY(!controller->addSceneItem(QRectF(0, 0, 2, 2), ToolSelection::T_PEN_PEN));
    QVERIFY(log.contains(QStringLiteral("Error: add scene item to null page.")));
    QVERIFY(!controller->addSceneItemAt(QPointF(3, 3)));
}

void TestObjectCreation::crossCursorAfterCreation()
{
    // Another cursor is put in place first, so the check proves that creating the item changes the
    // cursor on top.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVERIFY(controller->addSceneItem(QRectF(5, 5, 2, 2), ToolSelection::T_SHAPE_CIRCLE));
    // overrideCursor() returns null when the stack is empty, so this guards the dereference that
    // follows.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

void TestObjectCreation::lassoSelectsWhatItTouches()
{
    // This square covers 200 to 240 on both axes, well within the lasso's 150 to 300; the other
    // one starts at (600, 500), far outside.
    BObject *inside = page()->addRectangle(QRectF(200, 200, 40, 40));
    BObject *outside = page()->addRectangle(QRectF(600, 500, 40, 40));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    // The path ends 10 pixels below its start, so the gesture itself does not close the outline
    // exactly.
    drag({QPoint(150, 150), QPoint(300, 150), QPoint(300, 300), QPoint(150, 300),
          QPoint(150, 160)});
    // The lasso reports its area through the event loop.
    QTRY_VERIFY(!controller->selection()->selectedObjects().isEmpty());
    QVERIFY(controller->selection()->selectedObjects().contains(inside));
    QVERIFY(!controller->selection()->selectedObjects().contains(outside));
    // Still the two rectangles: the lasso stroke has not become a page object.
    QCOMPARE(page()->objects().size(), 2);
}

void TestObjectCreation::fadedLaserLeavesNoUndoStep()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_LASER);
    drag({QPoint(100, 100), QPoint(150, 130), QPoint(200, 180)});
    QCOMPARE(page()->objects().size(), 1);
    auto *laser = dynamic_cast<BPath *>(page()->objects().first());
    QVERIFY(laser);
    // Created after the drag, so it counts only what the removal announces.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    // Emitting the signal by hand spares the test the wait for the fade. The page is checked right
    // afterwards, so the controller has to react synchronously.
    emit laser->deleteLaser(laser);
    QVERIFY(page()->objects().isEmpty());
    // Zero covers both halves: neither drawing the laser stroke nor removing it may be recorded.
    QCOMPARE(document()->undoStack()->count(), 0);
    // Peers are told that the stroke went.
    QCOMPARE(published.count(), 1);
    // The signal's first argument is a list of property sets, and the first set carries the
    // deletion mark as the string "1".
    QCOMPARE(published.first().first().value<BPropertiesList>().first().value(
                     QStringLiteral("deleteObject")),
             QStringLiteral("1"));
}

void TestObjectCreation::scratchCardIsDrawnOutAndScratched()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SCRATCHCARD);
    drag({QPoint(100, 100), QPoint(130, 120), QPoint(180, 160)});
    QCOMPARE(page()->objects().size(), 1);
    auto *card = dynamic_cast<BScratchCard *>(page()->objects().first());
    QVERIFY(card);
    // Press at (100, 100) and release at (180, 160) give 80 by 60; the middle point has no
    // influence on the result.
    QCOMPARE(card->rect(), QRectF(100, 100, 80, 60));
    QVERIFY(!card->isDrawStub());
    QCOMPARE(card->cover().size(), QSize(80, 60));
    QVERIFY(!card->isSelected());
    QCOMPARE(document()->undoStack()->count(), 1);

    // Rubbing over the whole card clears it, and it leaves the page in one step.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_ERASER_SCRATCHCARD);
    QVector<QPoint> rub;
    // Four rows of five points, 20 apart. Each row runs left to right, so the drag also sweeps
    // back across the card between rows.
    for (int y = 100; y <= 160; y += 20) {
        for (int x = 100; x <= 180; x += 20)
            rub.append(QPoint(x, y));
    }
    drag(rub);
    QVERIFY(page()->objects().isEmpty());
    // The first step is drawing the card, the second its removal; the many moves of the rub add
    // none of their own.
    QCOMPARE(document()->undoStack()->count(), 2);
    QVERIFY(document()->undo());
    QCOMPARE(page()->objects().size(), 1);
}

void TestObjectCreation::lineEraserGestureIsOneStep()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QVector<QPoint> line;
    // 41 points along y = 300, from x = 100 to x = 500, enough for the eraser to cut out the
    // middle and leave something on both sides.
    for (int x = 100; x <= 500; x += 10)
        line.append(QPoint(x, 300));
    drag(line);
    QCOMPARE(page()->objects().size(), 1);
    // Kept because the two pieces must carry new ids, while undo must bring back the stroke under
    // this one.
    const QString strokeId = page()->objects().first()->objectId();

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_ERASER_LINE);
    ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    // Only the width changes. The eraser then moves down x = 300 and crosses the stroke once.
    params.width = 40;
    ToolSelection::instance()->setCurrentParams(params, false);
    drag({QPoint(300, 250), QPoint(300, 300), QPoint(300, 350)});

    QCOMPARE(page()->objects().size(), 2);
    for (BObject *piece : page()->objects())
        QVERIFY(piece->objectId() != strokeId);
    QCOMPARE(document()->undoStack()->count(), 2);
    // Index 1 is the second step; index 0 is the drawing of the stroke.
    QCOMPARE(document()->undoStack()->command(1)->text(),
             QStringLiteral("Eraser tool has been used"));
    QVERIFY(document()->undo());
    QCOMPARE(page()->objects().size(), 1);
    QCOMPARE(page()->objects().first()->objectId(), strokeId);
}

// The snapshot is an image item in the scene that is not listed among the page's objects. It is
// shown for drawing tools and hidden, not deleted, for the selection tool.
void TestObjectCreation::desktopSnapshotFollowsTheTool()
{
    const auto snapshots = [this]() {
        QList<QGraphicsItem *> found;
        for (QGraphicsItem *item : page()->items()) {
            // The objects list holds BObject pointers while the scene returns QGraphicsItem
            // pointers, so the item is cast by way of BImage before the lookup.
            if (dynamic_cast<BImage *>(item)
                && !page()->objects().contains(
                        dynamic_cast<BObject *>(static_cast<BImage *>(item))))
                found.append(item);
        }
        return found;
    };
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    controller->desktopToolChanged();
    QCOMPARE(snapshots().size(), 1);
    // The pointer is kept for the later checks: one snapshot in total, and this one visible, means
    // it was reused.
    QGraphicsItem *snapshot = snapshots().first();
    QVERIFY(snapshot->isVisible());
    QCOMPARE(snapshot->zValue(), 0.0);
    QVERIFY(page()->objects().isEmpty());

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    controller->desktopToolChanged();
    QVERIFY(!snapshot->isVisible());
    // The same picture comes back for the next drawing tool.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SHAPE_CIRCLE);
    controller->desktopToolChanged();
    QCOMPARE(snapshots().size(), 1);
    QVERIFY(snapshot->isVisible());
}

// With this tool a click adds a corner instead of starting an object, and the outline becomes an
// object only once it is closed.
void TestObjectCreation::pointToPointClicksMakeOneLine()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_POINT2POINT);
    // Each click is a press and a release on the same spot, with no move between them.
    for (const QPoint &click : {QPoint(100, 100), QPoint(300, 100), QPoint(300, 300)}) {
        sendMouse(QEvent::MouseButtonPress, click);
        sendMouse(QEvent::MouseButtonRelease, click);
    }
    MultiClick *collector = controller->multiClickItem();
    QVERIFY(collector);
    QVERIFY(collector->isActive());
    QCOMPARE(collector->scene(), page());
    // The clicks went to the collector, not to new objects.
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), 0);

    // Back at the start the outline closes and becomes one line object.
    sendMouse(QEvent::MouseButtonPress, QPoint(102, 101));
    // The click lands 2 right of and 1 below the first corner, so closing the outline tolerates a
    // small miss.
    sendMouse(QEvent::MouseButtonRelease, QPoint(102, 101));
    QCOMPARE(page()->objects().size(), 1);
    auto *line = dynamic_cast<BPath *>(page()->objects().first());
    QVERIFY(line);
    QCOMPARE(line->objectType(), int(ToolSelection::T_LINE_LINE));
    // The corners span 100 to 300 on both axes, which makes a box of 200 by 200.
    QCOMPARE(line->path().boundingRect(), QRectF(100, 100, 200, 200));
    QCOMPARE(document()->undoStack()->count(), 1);
    QVERIFY(!collector->isActive());
    // The collector has left the scene but still exists, so the same pointer can be used after the
    // next press.
    QVERIFY(!collector->scene());

    // The next press starts a new collection instead of reaching the old one.
    sendMouse(QEvent::MouseButtonPress, QPoint(400, 400));
    QVERIFY(collector->isActive());
    QCOMPARE(page()->objects().size(), 1);
}

// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
TAVRIN_TEST_MAIN(TestObjectCreation)
#include "tst_objectcreation.moc"
