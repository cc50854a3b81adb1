/*
 * Checks how locking board objects turns them into marker frames, and how those markers are
 * selected, unlocked and dissolved. The first five tests use the page and frame from init():
 * objects made by addPath() join the frame, lockSelectedObjects() gives each its own marker, and
 * the tests then act on the markers. The last two go through the shared ViewController with a
 * document manager of their own, because there the markers follow page changes and property
 * records. Those two detach page and manager at the end, since the controller outlives them.
 */
#include "board/selection.h"

#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"

#include <QPainterPath>

class TestLockMarkers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lockingGivesOneMarkerPerObject();
    void lockIconUnlocksOnlySelectedMarker();
    void removeLockSelectionsKeepsObjectsLocked();
    void unlockObjectFindsItsMarker();
    void markerPickingByPointAndArea();
    void pageChangeRestoresMarkersDeselected();
    void lockRecordsBuildAndDissolveMarkers();

private:
    BObject *addPath(BPage *target, const QRectF &rect);
    static bool markerSelected(const Selection *marker);
    // Replaced by init() before every test, which destroys the previous page; frame belongs to the
    // current page and must be renewed with it.
    std::unique_ptr<BPage> page;
    Selection *frame = nullptr;
};

void TestLockMarkers::init()
{
    page = std::make_unique<BPage>();
    frame = new Selection(page.get());
    page->addItem(frame);
}

BObject *TestLockMarkers::addPath(BPage *target, const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath shape;
    shape.addRect(rect);
    path->setPath(shape, false);
    path->finishDrawing();
    target->addObject(path);
    // Qt ignores setSelected() on an item without this flag, and the unlock test expects the
    // released object to be selected.
    path->setFlag(QGraphicsItem::ItemIsSelectable);
    return path;
}

// A marker counts as selected only when its own data flag and Qt's selection state agree, so a
// change that updates just one of them is caught.
bool TestLockMarkers::markerSelected(const Selection *marker)
{
    return marker->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool() && marker->isSelected();
}

void TestLockMarkers::lockingGivesOneMarkerPerObject()
{
    const QList<QRectF> rects{QRectF(0, 0, 50, 50), QRectF(100, 0, 80, 40), QRectF(0, 200, 30, 90)};
    BObjectList objects;
    QList<QRectF> before;
    for (const QRectF &rect : rects) {
        objects.append(addPath(page.get(), rect));
        // Recorded before the object joins the frame, because joining and locking may give it a
        // new parent and so a new coordinate system.
        before.append(objects.last()->graphicsItem()->sceneBoundingRect());
        frame->addObject(objects.last(), false);
    }
    // Empties and hides the main frame and leaves one marker per object, in the order the objects
    // were added; the index loop below relies on that order.
    frame->lockSelectedObjects();

    QVERIFY(frame->selectedObjects().isEmpty());
    QVERIFY(!frame->isVisible());
    const QList<Selection *> markers = frame->lockMarkerFrames();
    QCOMPARE(markers.size(), 3);
    for (int i = 0; i < 3; ++i) {
        Selection *marker = markers.at(i);
        QVERIFY(objects.at(i)->isLocked());
        QVERIFY(marker->isLockMarkerFrame());
        QVERIFY(markerSelected(marker));
        QCOMPARE(marker->selectedObjects(), BObjectList{objects.at(i)});
        QCOMPARE(objects.at(i)->graphicsItem()->parentItem(), marker);
        // The object stays where it was, and the marker frames it alone.
        QCOMPARE(objects.at(i)->graphicsItem()->sceneBoundingRect(), before.at(i));
        QCOMPARE(marker->objectsRect(), before.at(i));
        // A marker must not be draggable, otherwise moving it would carry the locked child along.
        QVERIFY(!(marker->flags() & QGraphicsItem::ItemIsMovable));
    }
    // A locked object cannot join the selection.
    frame->addObject(objects.first(), false);
    QVERIFY(frame->selectedObjects().isEmpty());
}

// Two similarly named calls are used here: toggleLockMarkersAt() unlocks through the icon and
// reports whether it did, while toggleLockMarkerAt() only flips the selection of the marker at a
// point.
void TestLockMarkers::lockIconUnlocksOnlySelectedMarker()
{
    BObject *object = addPath(page.get(), QRectF(0, 0, 50, 50));
    BObject *other = addPath(page.get(), QRectF(200, 0, 50, 50));
    frame->addObject(object, false);
    frame->addObject(other, false);
    frame->lockSelectedObjects();
    Selection *marker = frame->lockMarkerFrames().first();
    const QPointF icon = marker->lockIconArea().center();

    // Fresh markers start out selected, so they are deselected first to show that the icon has no
    // effect on an unselected one.
    frame->clearLockSelections();
    QVERIFY(!markerSelected(marker));
    QVERIFY(!frame->toggleLockMarkersAt(icon));
    QCOMPARE(frame->lockMarkerFrames().size(), 2);
    QVERIFY(object->isLocked());

    // The point lies on the left edge of the 50 by 50 object, halfway down, so only the first
    // marker is selected again and the second object, at x = 200, stays locked.
    frame->toggleLockMarkerAt(QPointF(0, 25));
    QVERIFY(markerSelected(marker));
    QVERIFY(frame->toggleLockMarkersAt(icon));
    QCOMPARE(frame->lockMarkerFrames().size(), 1);
    QVERIFY(!object->isLocked());
    QVERIFY(other->isLocked());
    QGraphicsItem *item = object->graphicsItem();
    // The marker pointer is not used from here on, as its frame is no longer in the list.
    QCOMPARE(item->parentItem(), nullptr);
    QVERIFY(item->isSelected());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    // The frame picks up what is selected on the page. The released object is, the one still
    // locked is not taken.
    frame->selectFromPage(page.get(), false);
    QCOMPARE(frame->selectedObjects(), BObjectList{object});
}

// Dropping the markers is not unlocking: the object keeps its locked state, its place and no
// parent, while hasLockedObjects() turns false because it no longer finds a marker.
void TestLockMarkers::removeLockSelectionsKeepsObjectsLocked()
{
    BObject *object = addPath(page.get(), QRectF(10, 10, 50, 50));
    const QRectF before = object->graphicsItem()->sceneBoundingRect();
    frame->addObject(object, false);
    frame->lockSelectedObjects();
    frame->removeLockSelections();
    QVERIFY(frame->lockMarkerFrames().isEmpty());
    QVERIFY(!frame->hasLockedObjects());
    QVERIFY(object->isLocked());
    QCOMPARE(object->graphicsItem()->parentItem(), nullptr);
    QCOMPARE(object->graphicsItem()->sceneBoundingRect(), before);
}

// unlockObject() returns false for an object without a marker, both before any locking and while
// another object's marker exists, and in the second case that marker is left alone.
void TestLockMarkers::unlockObjectFindsItsMarker()
{
    BObject *object = addPath(page.get(), QRectF(10, 10, 50, 50));
    BObject *free = addPath(page.get(), QRectF(100, 10, 50, 50));
    QVERIFY(!frame->unlockObject(object));
    frame->addObject(object, false);
    frame->lockSelectedObjects();
    QVERIFY(!frame->unlockObject(free));
    QCOMPARE(frame->lockMarkerFrames().size(), 1);
    QVERIFY(frame->unlockObject(object));
    QVERIFY(!object->isLocked());
    QVERIFY(frame->lockMarkerFrames().isEmpty());
}

void TestLockMarkers::markerPickingByPointAndArea()
{
    BObject *left = addPath(page.get(), QRectF(0, 0, 50, 50));
    BObject *right = addPath(page.get(), QRectF(300, 0, 50, 50));
    frame->addObject(left, false);
    frame->addObject(right, false);
    frame->lockSelectedObjects();
    frame->clearLockSelections();
    QVERIFY(frame->lockedSelectedObjects().isEmpty());

    QPainterPath lasso;
    // The area spans -20 to 80 both ways, so it encloses the left object (0 to 50) and misses the
    // right one, which starts at 300.
    lasso.addRect(QRectF(-20, -20, 100, 100));
    frame->selectLockMarkersInArea(lasso);
    QCOMPARE(frame->lockedSelectedObjects(), BObjectList{left});

    // A tap flips the marker under it.
    frame->toggleLockMarkerAt(QPointF(300, 25));
    QCOMPARE(frame->lockedSelectedObjects(), (BObjectList{left, right}));
    frame->toggleLockMarkerAt(QPointF(0, 25));
    QCOMPARE(frame->lockedSelectedObjects(), BObjectList{right});
}

void TestLockMarkers::pageChangeRestoresMarkersDeselected()
{
    // The controller is a shared instance, whereas the document manager is local to the test and
    // has to be detached before it goes out of scope.
    ViewController *controller = ViewController::instance(nullptr);
    BDocumentManager documents(controller);
    controller->setDocumentManager(&documents);
    BPage *boardPage = documents.document()->currentPage();
    QVERIFY(boardPage);
    BObject *locked = addPath(boardPage, QRectF(0, 0, 50, 50));
    BObject *plain = addPath(boardPage, QRectF(100, 0, 50, 50));
    // Locked directly on the object while its page is not shown, so the marker expected below has
    // to come from setPage().
    locked->setLocked(true);

    controller->setPage(boardPage);
    Selection *main = controller->selection();
    QCOMPARE(main->lockMarkerFrames().size(), 1);
    Selection *marker = main->lockMarkerFrames().first();
    QCOMPARE(marker->selectedObjects(), BObjectList{locked});
    QVERIFY(!markerSelected(marker));
    QVERIFY(locked->isLocked());
    QVERIFY(!plain->isLocked());
    QVERIFY(main->selectedObjects().isEmpty());

    // Leaving the page removes the marker but not the lock. The object must be without a parent
    // again, or it would depend on a marker that is gone.
    controller->setPage(nullptr);
    QVERIFY(main->lockMarkerFrames().isEmpty());
    QVERIFY(locked->isLocked());
    QCOMPARE(locked->graphicsItem()->parentItem(), nullptr);
    controller->setDocumentManager(nullptr);
}

void TestLockMarkers::lockRecordsBuildAndDissolveMarkers()
{
    ViewController *controller = ViewController::instance(nullptr);
    BDocumentManager documents(controller);
    controller->setDocumentManager(&documents);
    BPage *boardPage = documents.document()->currentPage();
    QVERIFY(boardPage);
    BObject *target = addPath(boardPage, QRectF(0, 0, 50, 50));
    BObject *first = addPath(boardPage, QRectF(100, 0, 50, 50));
    BObject *second = addPath(boardPage, QRectF(200, 0, 50, 50));
    // The page is shown before the record is applied, so the marker has to appear through the
    // record and not through the page change.
    controller->setPage(boardPage);
    Selection *main = controller->selection();
    main->addObject(first, true);
    main->addObject(second, true);

    // A record that locks an object gives it a marker and keeps the user's selection.
    boardPage->applyProperties({{QStringLiteral("objectId"), target->objectId()},
                                {QStringLiteral("locked"), QStringLiteral("1")}});
    QVERIFY(target->isLocked());
    QCOMPARE(main->lockMarkerFrames().size(), 1);
    QCOMPARE(main->lockMarkerFrames().first()->selectedObjects(), BObjectList{target});
    QCOMPARE(main->selectedObjects(), (BObjectList{first, second}));
    // The same record again adds no second marker.
    boardPage->applyProperties({{QStringLiteral("objectId"), target->objectId()},
                                {QStringLiteral("locked"), QStringLiteral("1")}});
    QCOMPARE(main->lockMarkerFrames().size(), 1);

    // A page that deletes the object itself leaves no marker behind.
    boardPage->removeObject(target, true);
    QVERIFY(main->lockMarkerFrames().isEmpty());

    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
}

TAVRIN_TEST_MAIN(TestLockMarkers)
#include "tst_lockmarkers.moc"
