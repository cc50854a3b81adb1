/*
 * Drives the selection frame with hand-made mouse events and checks what its handles, icons and
 * drags do to the selected objects. Each test gets a fresh page and frame from init, adds an
 * object to both, presses on a point taken from the frame's own geometry, then moves and, where it
 * matters, releases. Tests about dropping swap in the controller's frame with useControllerFrame
 * and must hand it back with releaseControllerFrame before their local view is destroyed. The
 * rotation snap setting is global, so init sets it again for each test.
 */
#include "board/selection.h"

#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/dropshandlingitem.h"

#include <QGraphicsRectItem>

#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QSignalSpy>
#include <QtMath>

namespace {
// An item that takes dropped objects and notes what the frame told it.
class DropTarget : public QGraphicsRectItem, public DropsHandlingItem
{
public:
    explicit DropTarget(const QRectF &rect)
        : QGraphicsRectItem(rect)
    {
        // Set in the constructor so that each target counts as open to drops as soon as it is on
        // the page.
        acceptsDrops = true;
    }
    // The four handlers do nothing but count, so a test can tell which calls reached which target
    // and how often.
    void dropSelection(Selection *, QPointF) override { ++drops; }
    void dragEnterSelection(Selection *, QPointF) override { ++enters; }
    void dragLeaveSelection(Selection *, QPointF) override { ++leaves; }
    void selectionDraggedOut(Selection *, QPointF) override { ++draggedOut; }
    int drops = 0;
    int enters = 0;
    int leaves = 0;
    int draggedOut = 0;
};
} // namespace

class TestSelectionHandles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rotationSnapsNearMultiplesOf45_data();
    void rotationSnapsNearMultiplesOf45();
    void resizeHandles_data();
    void resizeHandles();
    void dragMovesObjectsAndFrame();
    void pinchScalesAboutCentreAndRefusesTinySizes();
    void snapToggleAndMirrorIcons();
    void badgePressFollowsLink();
    void cloneIconDisarmsCloning();
    void dropGoesToTopmostTarget();
    void draggingOutOfParentDetaches();

private:
    // Puts the board's own frame on this test's page, in a view the controller knows.
    void useControllerFrame(GraphicsView *view);
    void releaseControllerFrame();
    BObject *addPath(const QRectF &rect);
    void press(const QPointF &pos);
    void move(const QPointF &lastPos, const QPointF &pos);
    void release(const QPointF &pos);
    static double screenAngle(const QGraphicsItem *item);

    std::unique_ptr<BPage> page;
    // Belongs to the page, except while it points to the controller's frame between
    // useControllerFrame and releaseControllerFrame.
    Selection *frame = nullptr;
};

void TestSelectionHandles::init()
{
    // Replacing the page destroys the old one together with the items still on it, the previous
    // frame among them, so the pointer must be set anew right after.
    page = std::make_unique<BPage>();
    frame = new Selection(page.get());
    page->addItem(frame);
    // Tests switch this setting off, and it would otherwise stay off for the tests that follow.
    Settings::instance()->rotationSnap = true;
}

BObject *TestSelectionHandles::addPath(const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath shape;
    shape.addRect(rect);
    path->setPath(shape, false);
    // Ends the drawing before the path goes on the page, so the frame is given a completed shape.
    path->finishDrawing();
    page->addObject(path);
    path->setFlag(QGraphicsItem::ItemIsSelectable);
    return path;
}

// Sends a left press straight to the frame, without the scene's search for the item under the
// pointer. Whatever lies on top, the frame gets the event and decides by position what was hit.
void TestSelectionHandles::press(const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setPos(pos);
    event.setScenePos(pos);
    event.setLastPos(pos);
    event.setLastScenePos(pos);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    page->sendEvent(frame, &event);
}

void TestSelectionHandles::move(const QPointF &lastPos, const QPointF &pos)
{
    // The frame carries no transform between gestures, so item and scene points agree.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setPos(pos);
    event.setScenePos(pos);
    event.setLastPos(lastPos);
    event.setLastScenePos(lastPos);
    // A move reports the held buttons but no button of its own, so only this field is set.
    event.setButtons(Qt::LeftButton);
    page->sendEvent(frame, &event);
}

void TestSelectionHandles::release(const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    // After a drag the frame carries an offset, so its own point differs from the scene point.
    // Following a move by (30, -20), scene x 200 is x 170 in the frame.
    event.setPos(frame->mapFromScene(pos));
    event.setScenePos(pos);
    event.setButton(Qt::LeftButton);
    page->sendEvent(frame, &event);
}

// Counter-clockwise turn on the screen, in degrees.
double TestSelectionHandles::screenAngle(const QGraphicsItem *item)
{
    const QTransform t = item->transform();
    // The y axis points down, so Qt's positive angles turn clockwise on screen, and the sign is
    // flipped. A turn of 45 degrees to the left has m11 = 0.707 and m12 = -0.707; atan2 gives -45
    // and the result is 45.
    return -qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
}

void TestSelectionHandles::rotationSnapsNearMultiplesOf45_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<double>("pointerAngle");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // A tolerance of 0 asks for the snapped angle itself. The first three rows lie 2 or 3 degrees
    // from a multiple of 45.
    QTest::newRow("42 snaps to 45") << true << 42.0 << 45.0 << 0.0;
    QTest::newRow("47 snaps to 45") << true << 47.0 << 45.0 << 0.0;
    QTest::newRow("88 snaps to 90") << true << 88.0 << 90.0 << 0.0;
    // 20 is 20 degrees away from 0 and 25 from 45, too far for either to pull it in.
    QTest::newRow("20 follows the pointer") << true << 20.0 << 20.0 << 1.0;
    QTest::newRow("snap off keeps 43") << false << 43.0 << 43.0 << 1.0;
}

void TestSelectionHandles::rotationSnapsNearMultiplesOf45()
{
    QFETCH(bool, snap);
    QFETCH(double, pointerAngle);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    Settings::instance()->rotationSnap = snap;
    BObject *object = addPath(QRectF(100, 100, 100, 100));
    frame->addObject(object, false);
    // Taken before the turn, as both the pointer's path and the later checks are measured from it.
    const QPointF centre = frame->frameRect().center();
    const QRectF objectsBefore = object->graphicsItem()->sceneBoundingRect();

    press(frame->handleRect(Selection::Rotate).center());
    QVERIFY(frame->isRotating());
    // The move starts level with the centre, at angle 0, and not at the handle that was pressed.
    // The turn therefore comes from the last and current points of the move, and pointerAngle is
    // the whole of it.
    const QPointF start = centre + QPointF(100, 0);
    // fromPolar counts angles counter-clockwise on screen, the same way as screenAngle, so the two
    // can be compared directly.
    const QPointF end = QLineF::fromPolar(100, pointerAngle).translated(centre).p2();
    move(start, end);

    const double angle = screenAngle(object->graphicsItem());
    if (tolerance == 0.0)
        QCOMPARE(angle, expected);
    else
        QVERIFY2(qAbs(angle - expected) <= tolerance, qPrintable(QString::number(angle)));
    // The turn is about the frame's centre, and the frame stays axis-aligned around it.
    QVERIFY(qAbs(object->graphicsItem()->sceneBoundingRect().center().x()
                 - objectsBefore.center().x())
            < 1e-6);
    QCOMPARE(frame->frameRect().center(), centre);
    // The turn goes into the object's transform; the frame itself keeps none.
    QCOMPARE(frame->transform(), QTransform());
}

void TestSelectionHandles::resizeHandles_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<QSizeF>("expected"); // -1 keeps the old value
    // A pair of -1 and -1 marks the corner rows, which are checked by ratio instead of by fixed
    // sizes.
    QTest::newRow("bottom-right keeps aspect")
            << int(Selection::BottomRight) << QPointF(60, 10) << QSizeF(-1, -1);
    QTest::newRow("top-left keeps aspect")
            << int(Selection::TopLeft) << QPointF(-40, 90) << QSizeF(-1, -1);
    // The drag is far longer than the object's height of about 100, so the edge would pass the
    // opposite one; the height stops at 1 instead.
    QTest::newRow("top past bottom") << int(Selection::Top) << QPointF(0, 400) << QSizeF(-1, 1);
    QTest::newRow("bottom past top") << int(Selection::Bottom) << QPointF(0, -400) << QSizeF(-1, 1);
    QTest::newRow("left past right") << int(Selection::Left) << QPointF(700, 0) << QSizeF(1, -1);
    // A width of -2 stands for growth by the horizontal drag. The 30 down has no effect on this
    // handle, so the height keeps its old value.
    QTest::newRow("right grows") << int(Selection::Right) << QPointF(50, 30) << QSizeF(-2, -1);
}

void TestSelectionHandles::resizeHandles()
{
    QFETCH(int, handle);
    QFETCH(QPointF, drag);
    QFETCH(QSizeF, expected);
    BObject *object = addPath(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = object->graphicsItem();
    frame->addObject(object, false);
    const QRectF before = item->sceneBoundingRect();
    const QPointF grab = frame->handleRect(handle).center();
    press(grab);
    QVERIFY(frame->isResizing());
    move(grab, grab + drag);
    const QRectF after = item->sceneBoundingRect();
    const QTransform t = item->transform();
    // Both scales stay positive, so dragging an edge past its opposite does not mirror the object.
    QVERIFY(t.m11() > 0);
    QVERIFY(t.m22() > 0);

    // For a width of 200, dragging the bottom-right corner by (60, 10) gives 1 + 60 / 200 = 1.3,
    // and the top-left one by (-40, 90) gives 1 + 40 / 200 = 1.2. The vertical parts, 10 and 90,
    // do not count.
    if (expected == QSizeF(-1, -1)) {
        // Corner handles follow the horizontal movement only and keep the aspect ratio.
        const double factor = handle == Selection::BottomRight ? 1 + drag.x() / before.width()
                                                               : 1 - drag.x() / before.width();
        QCOMPARE(after.width(), before.width() * factor);
        QCOMPARE(after.width() / after.height(), before.width() / before.height());
        // The corner opposite the dragged one is the fixed point of the resize.
        if (handle == Selection::BottomRight)
            QCOMPARE(after.topLeft(), before.topLeft());
        else
            QCOMPARE(after.bottomRight(), before.bottomRight());
        return;
    }
    if (expected.width() == -2) {
        QCOMPARE(after.width(), before.width() + drag.x());
        QCOMPARE(after.left(), before.left());
    }
    if (expected.width() == 1)
        QVERIFY(qAbs(after.width() - 1) < 1e-9);
    if (expected.width() == -1)
        QCOMPARE(after.width(), before.width());
    if (expected.height() == 1)
        QVERIFY(qAbs(after.height() - 1) < 1e-9);
    if (expected.height() == -1)
        QCOMPARE(after.height(), before.height());
    // The side handles leave both stored factors at 1 although the item has changed size. Corner
    // rows have already returned by now.
    QCOMPARE(item->data(ToolSelection::ID_SXFACTOR).toDouble(), 1.0);
    QCOMPARE(item->data(ToolSelection::ID_SYFACTOR).toDouble(), 1.0);
}

void TestSelectionHandles::dragMovesObjectsAndFrame()
{
    BObject *first = addPath(QRectF(100, 100, 100, 100));
    BObject *second = addPath(QRectF(300, 100, 50, 50));
    frame->addObject(first, false);
    frame->addObject(second, false);
    const QRectF firstBefore = first->graphicsItem()->sceneBoundingRect();
    const QRectF secondBefore = second->graphicsItem()->sceneBoundingRect();
    const QRectF frameBefore = frame->frameRect();
    // The centre is clear of the handles, so a press there starts a drag and neither a turn nor a
    // resize.
    const QPointF grab = frameBefore.center();
    press(grab);
    QVERIFY(!frame->isRotating() && !frame->isResizing());
    // The objects are dimmed while they are dragged.
    QCOMPARE(first->graphicsItem()->opacity(), Settings::instance()->selectionOpacity);
    move(grab, grab + QPointF(30, -20));
    QVERIFY(frame->hasMoved());
    QCOMPARE(first->graphicsItem()->sceneBoundingRect(), firstBefore.translated(30, -20));
    QCOMPARE(second->graphicsItem()->sceneBoundingRect(), secondBefore.translated(30, -20));
    // During the drag the frame's own rectangle stays put and the offset sits in its place in the
    // scene; the release below moves it into the rectangle.
    QCOMPARE(frame->sceneBoundingRect(), frame->boundingRect().translated(30, -20));
    release(grab + QPointF(30, -20));
    QCOMPARE(frame->frameRect(), frameBefore.translated(30, -20));
    // With the offset cleared, the next gesture starts with item and scene points in agreement
    // again, as move() expects.
    QCOMPARE(frame->transform(), QTransform());
    frame->restoreObjectsOpacity();
    QCOMPARE(first->graphicsItem()->opacity(), 1.0);
    // The opacity remembered for the drag is removed with the restore, so that a later drag does
    // not pick up an old value.
    QVERIFY(!first->graphicsItem()->data(ToolSelection::ID_ITEM_OPACITY).isValid());
}

void TestSelectionHandles::pinchScalesAboutCentreAndRefusesTinySizes()
{
    BObject *object = addPath(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = object->graphicsItem();
    frame->addObject(object, false);
    const QRectF before = item->sceneBoundingRect();
    // Doubling 200 by 100 gives about 400 by 200 around the same centre, and the factor is
    // recorded on the item.
    frame->scaleObjectsBy(2.0);
    QCOMPARE(item->sceneBoundingRect().size(), before.size() * 2);
    QCOMPARE(item->sceneBoundingRect().center(), before.center());
    QCOMPARE(item->data(ToolSelection::ID_SCALEX).toDouble(), 2.0);

    // A step that would leave the object under one unit is dropped whole.
    const QRectF scaled = item->sceneBoundingRect();
    // This would shrink a width of about 400 to 0.4. Neither the item nor its recorded factor may
    // change, or the two would no longer agree.
    frame->scaleObjectsBy(0.001);
    QCOMPARE(item->sceneBoundingRect(), scaled);
    QCOMPARE(item->data(ToolSelection::ID_SCALEX).toDouble(), 2.0);
}

void TestSelectionHandles::snapToggleAndMirrorIcons()
{
    BObject *object = addPath(QRectF(100, 100, 200, 100));
    frame->addObject(object, false);
    // The press alone flips the setting, with no release needed. It starts as true from init, so
    // two presses bring it back.
    press(frame->snapToggleRectangle().center());
    QVERIFY(!Settings::instance()->rotationSnap);
    press(frame->snapToggleRectangle().center());
    QVERIFY(Settings::instance()->rotationSnap);

    frame->setMirrorMode(true);
    QSignalSpy up(frame, &Selection::mirroredUp);
    QSignalSpy left(frame, &Selection::mirroredLeft);
    press(frame->handleRect(Selection::MirrorUp).center());
    QCOMPARE(up.count(), 1);
    // Checks that a press on one icon does not set off its neighbour as well.
    QCOMPARE(left.count(), 0);
    QVERIFY(frame->isMirrorMode());
    // Pressing beside every icon leaves the mode.
    press(frame->frameRect().center());
    QVERIFY(!frame->isMirrorMode());
    QCOMPARE(up.count(), 1);
}

void TestSelectionHandles::badgePressFollowsLink()
{
    BObject *object = addPath(QRectF(100, 100, 200, 100));
    object->setHyperlink(QStringLiteral("pidx://2"));
    frame->addObject(object, false);
    // Without this lookup there is no badge to press, as the link alone does not show it.
    frame->updateHyperlink(QPointF(150, 150));
    QSignalSpy clicked(frame, &Selection::hyperLinkClicked);
    press(frame->handleRect(Selection::Badge).center());
    // The wait succeeds only if the signal comes while it runs, so the frame has to send it from
    // the event loop after the press and not during it.
    QVERIFY(clicked.wait(kConditionDeadlineMs));
    QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("pidx://2"));
    // This is the link's kind, 2 for a page, which here happens to equal the page number in the
    // link.
    QCOMPARE(clicked.first().at(1).toInt(), 2);
}

void TestSelectionHandles::cloneIconDisarmsCloning()
{
    BObject *object = addPath(QRectF(100, 100, 200, 100));
    frame->addObject(object, false);
    frame->toggleInfiniteClone();
    QVERIFY(frame->isInfiniteCloneArmed());
    QCOMPARE(frame->armedCloneObjects(), BObjectList{object});
    // Pressing beside the clone icon keeps cloning armed.
    press(frame->objectsRect().center());
    QVERIFY(frame->isInfiniteCloneArmed());
    // The clone icon takes presses at the top right corner of the objects' rectangle, not of the
    // wider frame.
    press(frame->objectsRect().topRight());
    QVERIFY(!frame->isInfiniteCloneArmed());
    QVERIFY(frame->armedCloneObjects().isEmpty());
}

void TestSelectionHandles::useControllerFrame(GraphicsView *view)
{
    ViewController *controller = ViewController::instance(nullptr);
    view->setObjectName(QStringLiteral("view"));
    view->resize(800, 600);
    view->setScene(page.get());
    controller->setView(view);
    // Taking the frame off the page first gives it back to the caller, who may then delete it.
    page->removeItem(frame);
    delete frame;
    frame = controller->selection();
    page->addItem(frame);
}

// Undoes useControllerFrame and must run at the end of each test that called it. The controller's
// frame has to leave the page, which would otherwise delete it along with its own items, and the
// controller must drop the view before that local object goes away.
void TestSelectionHandles::releaseControllerFrame()
{
    frame->removeSelectedItems();
    page->removeItem(frame);
    ViewController::instance(nullptr)->setView(nullptr);
    frame = nullptr;
}

void TestSelectionHandles::dropGoesToTopmostTarget()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    useControllerFrame(&view);
    auto *lower = new DropTarget(QRectF(400, 300, 200, 200));
    auto *upper = new DropTarget(QRectF(400, 300, 200, 200));
    page->addItem(lower);
    page->addItem(upper);
    // Both targets cover the same area, so the stacking value alone decides which one is on top.
    upper->setZValue(lower->zValue() + 1);
    BObject *object = addPath(QRectF(100, 100, 50, 50));
    frame->addObject(object, false);

    const QPointF grab = object->graphicsItem()->sceneBoundingRect().center();
    // The centre of both targets, which span 400 to 600 across and 300 to 500 down.
    const QPointF over = QPointF(500, 400);
    press(grab);
    move(grab, over);
    QCOMPARE(upper->enters, 1);
    // Entering is told to both targets under the pointer, while the drop below goes to the upper
    // one alone.
    QCOMPARE(lower->enters, 1);
    release(over);
    QCOMPARE(upper->drops, 1);
    QCOMPARE(lower->drops, 0);
    releaseControllerFrame();
}

void TestSelectionHandles::draggingOutOfParentDetaches()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    useControllerFrame(&view);
    auto *cell = new DropTarget(QRectF(0, 0, 300, 300));
    page->addItem(cell);
    BObject *object = addPath(QRectF(100, 100, 50, 50));
    QGraphicsItem *item = object->graphicsItem();
    // Done before the object is selected, so that the frame meets it as a child of the cell.
    item->setParentItem(cell);
    frame->addObject(object, false);

    const QPointF grab = item->sceneBoundingRect().center();
    const QPointF away = QPointF(600, 450);
    press(grab);
    move(grab, away);
    // The cell held the object from the start and was not entered during this drag, so it is told
    // of no leaving.
    QCOMPARE(cell->leaves, 0);
    // Measured before the release, since losing the parent there must not shift the object in the
    // scene.
    const QRectF dragged = item->sceneBoundingRect();
    release(away);
    QCOMPARE(item->parentItem(), nullptr);
    QCOMPARE(item->sceneBoundingRect(), dragged);
    // The old parent hears that the object was dragged out and gets no drop, as the release point
    // lies outside its 300 by 300 area.
    QCOMPARE(cell->draggedOut, 1);
    QCOMPARE(cell->drops, 0);
    releaseControllerFrame();
}

TAVRIN_TEST_MAIN(TestSelectionHandles)
#include "tst_selectionhandles.moc"
