/*
 * Draws strokes with the free-shape tool and checks what is left on the page, on the undo stack
 * and in the controller's signals. The board is built once and shared, while each test gets a new
 * document and has the tool selected again. A test hands its points to drag(), which sends them as
 * mouse events and then carries out pending deletions, so the page is read only after the raw
 * stroke has had its chance to go. The last test skips the mouse and emits the stroke's detection
 * signal itself, with no page set.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <cmath>

// The free-shape tool on the board: the finished stroke gives way to the clean shape it was
// meant to be, as one step, or to a message when it is no shape.
class TestShapeDetection : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dashBecomesALine();
    void roughSquareBecomesARectangle();
    void scribbleIsNotIdentified();
    void tapLeavesNothing_data();
    void tapLeavesNothing();
    void strokeFinishedWithoutAPageLeavesNothing();

private:
    void sendMouse(QEvent::Type type, const QPoint &pos);
    void drag(const QVector<QPoint> &points);
    QList<int> objectTypes() const;
    // Whether a drawn stroke still shows on the page; the board's own markers, which stand at
    // the same height as the selection frame in no fixed order, do not count.
    bool strokeShows() const;
};

// Builds the event as Qt reports a held left button: a move has no button of its own but lists the
// left one as down, and a release names the left button with none still down. sendEvent() returns
// only after the viewport has handled it.
void TestShapeDetection::sendMouse(QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// Needs at least one point. The first is the press, the others are moves, and the last is used
// again for the release, so two equal points make a press, a move on the spot and a release.
void TestShapeDetection::drag(const QVector<QPoint> &points)
{
    sendMouse(QEvent::MouseButtonPress, points.first());
    for (int i = 1; i < points.size(); ++i)
        sendMouse(QEvent::MouseMove, points.at(i));
    sendMouse(QEvent::MouseButtonRelease, points.last());
    // The stroke leaves with the events that reported it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<int> TestShapeDetection::objectTypes() const
{
    QList<int> types;
    for (BObject *object : page()->objects())
        types << object->objectType();
    return types;
}

bool TestShapeDetection::strokeShows() const
{
    // Looks at the scene's items, not at objects(), so a stroke that was never registered as a
    // page object is found too.
    for (QGraphicsItem *item : page()->items()) {
        if (item->isVisible() && dynamic_cast<BPath *>(item))
            return true;
    }
    return false;
}

void TestShapeDetection::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(800, 600), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestShapeDetection::init()
{
    openDocument(QRectF(0, 0, 800, 600));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SHAPE_FREE);
}

void TestShapeDetection::cleanup()
{
    // The tool is held in a singleton that outlives the test, so it is put back to none.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    closeDocument();
    // Override cursors are stacked, and one restore removes only the top one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestShapeDetection::dashBecomesALine()
{
    QVector<QPoint> dash;
    // Gives 21 points whose y wavers by 2 around 200: x 100 gives 200, 110 gives 202 and 120 gives
    // 198.
    for (int x = 100; x <= 300; x += 10)
        dash << QPoint(x, 200 + ((x / 10) % 3 - 1) * 2);
    drag(dash);
    QCOMPARE(objectTypes(), QList<int>{ToolSelection::T_LINE_LINE});
    auto *line = static_cast<BPath *>(page()->objects().first());
    const QPainterPath outline = line->sceneTransform().map(line->path());
    // From the top-left to the bottom-right corner of the stroke's box (its first dot included).
    QCOMPARE(QPointF(outline.elementAt(0)), QPointF(99, 198));
    // The last point drawn is (300, 198), so an end at y 202 shows that the line follows the box
    // and not the stroke's own end points.
    QCOMPARE(QPointF(outline.elementAt(outline.elementCount() - 1)), QPointF(300, 202));
    QVERIFY(controller->selection()->selectedObjects().contains(line));
    QCOMPARE(document()->undoStack()->count(), 1);
}

void TestShapeDetection::roughSquareBecomesARectangle()
{
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QVector<QPoint> loop;
    // The first corner is repeated at the end so that corners.at(side + 1) exists for the fourth
    // side and the loop closes.
    const QVector<QPoint> corners{{200, 150}, {420, 152}, {418, 370}, {202, 368}, {200, 150}};
    for (int side = 0; side < 4; ++side) {
        for (int step = 0; step < 10; ++step) {
            // Shifts each point by at most one pixel each way. For side 1, step 5, the point on
            // the edge is (419, 261) and the jitter (1, -1), which gives (420, 260).
            const QPoint jitter(step % 3 - 1, (step + side) % 3 - 1);
            loop << corners.at(side) + (corners.at(side + 1) - corners.at(side)) * step / 10
                            + jitter;
        }
    }
    loop << corners.last();
    drag(loop);

    QCOMPARE(objectTypes(), QList<int>{ToolSelection::T_SHAPE_RECTANGLE});
    auto *shape = static_cast<BPath *>(page()->objects().first());
    QVERIFY(!shape->isDrawing());
    QVERIFY(shape->animationCreationTime() > 0);
    const QRectF box = shape->sceneBoundingRect();
    // The box may stray about ten pixels from the drawn corners, so the test does not rest on the
    // exact fit. The actual box is printed on failure.
    QVERIFY2(QRectF(190, 140, 240, 240).contains(box) && box.width() > 200,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{shape});
    // One step, published once.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 1);
    QVERIFY(documents->isDocumentModified());

    document()->undoStack()->undo();
    // Undo leaves an empty page and does not bring the raw stroke back, so the stroke is no part
    // of the history.
    QVERIFY(page()->objects().isEmpty());
    document()->undoStack()->redo();
    QCOMPARE(objectTypes(), QList<int>{ToolSelection::T_SHAPE_RECTANGLE});
}

void TestShapeDetection::scribbleIsNotIdentified()
{
    QSignalSpy messages(controller, &ViewController::userMessage);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QVector<QPoint> scribble;
    // A fixed start value makes the scribble the same on every run. Unsigned overflow wraps by
    // definition, and the shift drops the low bits, which vary least in this kind of generator.
    // The first x comes out as 150 + 286 = 436. All points fall within x 150 to 649 and y 60 to
    // 539, inside the view.
    unsigned state = 11;
    for (int i = 0; i < 600; ++i) {
        state = state * 1103515245u + 12345u;
        const int x = 150 + int((state >> 8) % 500);
        state = state * 1103515245u + 12345u;
        scribble << QPoint(x, 60 + int((state >> 8) % 480));
    }
    drag(scribble);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Can not identify."));
    QVERIFY(page()->objects().isEmpty());
    QVERIFY(!strokeShows());
    QCOMPARE(published.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 0);
}

void TestShapeDetection::tapLeavesNothing_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::newRow("still") << QVector<QPoint>{{300, 300}, {300, 300}};
    QTest::newRow("a finger's wobble") << QVector<QPoint>{{300, 300}, {302, 301}, {301, 302}};
}

void TestShapeDetection::tapLeavesNothing()
{
    QFETCH(QVector<QPoint>, points);
    QSignalSpy messages(controller, &ViewController::userMessage);
    drag(points);
    QVERIFY(page()->objects().isEmpty());
    QVERIFY(!strokeShows());
    // Unlike the scribble, a tap is dropped without a message.
    QCOMPARE(messages.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
}

void TestShapeDetection::strokeFinishedWithoutAPageLeavesNothing()
{
    QSignalSpy messages(controller, &ViewController::userMessage);
    auto *stroke = dynamic_cast<BPath *>(
            controller->addSceneItem(QRectF(100, 100, 2, 2), ToolSelection::T_SHAPE_FREE));
    QVERIFY(stroke);
    // QPointer turns null when the object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<BPath> watched(stroke);
    // The page is taken away before the result arrives, so the handler has nowhere to put a shape.
    controller->setPage(nullptr);
    QPainterPath square;
    square.addRect(100, 100, 200, 150);
    emit stroke->detectShape(square, 500, stroke);
    // Deferred deletions wait for the event loop, which is not running here, so they are carried
    // out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched);
    QCOMPARE(messages.count(), 0);
}

TAVRIN_TEST_MAIN(TestShapeDetection)
#include "tst_shapedetection.moc"
