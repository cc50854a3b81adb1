/*
 * Checks how the one ViewController ties together the shown page, the bound view and the board
 * items it carries from page to page. One window, controller, document manager and view are built
 * before the first test and shared by the rest, so state left in them would reach later tests.
 * Tests typically bind a page with setPage, place rectangles through addPath, then compare scenes,
 * selection or undo count. The two deletion tests take their page from the shared document,
 * because they also read its undo stack.
 */
#include "board/viewcontroller.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QGraphicsPathItem>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

class TestViewController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void oneController();
    void setPageMovesBoardItems();
    void pageGoneWhileShownIsLetGo();
    void setPageShowsBackground();
    void viewKeepsItsZoomAcrossBinding();
    void availableViewRect();
    void tapDeletesOnlyTopmostObject();
    void removingNothingRecordsNothing();

private:
    BObject *addPath(BPage *page, const QRectF &rect);
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    // Members are destroyed in reverse order, so the window goes before documents and takes the
    // controller, its child, with it.
    std::unique_ptr<QWidget> window;
    GraphicsView *view = nullptr;
};

BObject *TestViewController::addPath(BPage *page, const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.addRect(rect);
    path->setPath(shape, false);
    page->addObject(path);
    return path;
}

void TestViewController::initTestCase()
{
    window = std::make_unique<QWidget>();
    // The first call fixes the controller's parent, so the window must exist by now; oneController
    // checks that a later parent is ignored.
    controller = ViewController::instance(window.get());
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    view = new GraphicsView(window.get(), ToolSelection::instance());
    view->setObjectName(QStringLiteral("view"));
    view->resize(640, 480);
    controller->setView(view);
}

void TestViewController::pageGoneWhileShownIsLetGo()
{
    // Held by pointer so the page can be destroyed in mid-test while the controller still shows
    // it, with no setPage(nullptr) first.
    auto page = std::make_unique<BPage>();
    controller->setPage(page.get());
    QGraphicsPathItem *marker = controller->crossMarker();
    QVERIFY(marker);
    BObject *object = addPath(page.get(), QRectF(0, 0, 50, 50));
    controller->selection()->addObject(object, false);
    controller->setCurrentItem(object);

    // The page goes with its objects and the frame that selects them; the board's own marker
    // and pointers do not dangle.
    page.reset();
    QCOMPARE(controller->currentPage(), nullptr);
    QCOMPARE(controller->currentItem(), nullptr);
    QCOMPARE(controller->crossMarker(), marker);
    QVERIFY(!marker->scene());
    // Still bound when it leaves scope, so a second page dies while shown, before cleanup runs.
    BPage next;
    controller->setPage(&next);
    QCOMPARE(marker->scene(), &next);
}

// Qt Test runs this after each test, even one cut short by a failed check, so no page stays bound
// into the next.
void TestViewController::cleanup()
{
    controller->setPage(nullptr);
}

void TestViewController::oneController()
{
    QObject otherParent;
    QCOMPARE(ViewController::instance(&otherParent), controller);
    QCOMPARE(ViewController::getInstance(), controller);
    QCOMPARE(controller->parent(), window.get());
    QCOMPARE(BoardViewAccess::registered(), static_cast<BoardViewAccess *>(controller));
    QCOMPARE(view->viewController(), static_cast<ViewControllerBase *>(controller));
}

void TestViewController::setPageMovesBoardItems()
{
    BPage first;
    BPage second;
    // Must come before the call that logs it: Qt Test fails the test if the expected message never
    // arrives.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Setting BPage to ") + first.id()));
    controller->setPage(&first);
    QCOMPARE(controller->currentPage(), &first);
    QCOMPARE(view->scene(), &first);
    QCOMPARE(view->currentPage(), &first);
    Selection *frame = controller->selection();
    QCOMPARE(frame->scene(), &first);
    QVERIFY(controller->crossMarker());
    QCOMPARE(controller->crossMarker()->scene(), &first);
    BPath *eraser = controller->ensureEraserFrame();
    QVERIFY(eraser);
    QCOMPARE(eraser->scene(), &first);

    BObject *object = addPath(&first, QRectF(0, 0, 50, 50));
    frame->addObject(object, false);
    QVERIFY(frame->isVisible());

    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Setting BPage to ") + second.id()));
    controller->setPage(&second);
    QCOMPARE(frame->scene(), &second);
    QCOMPARE(controller->crossMarker()->scene(), &second);
    QCOMPARE(eraser->scene(), &second);
    QVERIFY(!eraser->isVisible());
    QVERIFY(frame->selectedObjects().isEmpty());
    QVERIFY(!frame->isVisible());
    QVERIFY(!first.items().contains(frame));
    QCOMPARE(first.objects().size(), 1);
    // Board items sit above every page object and do not count as page objects.
    QCOMPARE(second.objects().size(), 0);
    // The frame, marker and eraser are in this scene by now, yet the value is still that of a page
    // without objects.
    QCOMPARE(second.topZValue(), -1.0);

    // The page already shown changes nothing.
    controller->setPage(&second);
    QCOMPARE(frame->scene(), &second);
    // A page lets go of the board items before it goes.
    controller->setPage(nullptr);
}

void TestViewController::setPageShowsBackground()
{
    BPage page;
    PageBackground background;
    background.color = QColor(Qt::white);
    page.setBackground(background);
    controller->setPage(&page);
    QCOMPARE(view->pageBackground().color, QColor(Qt::white));

    // The page is already shown, so the new colour has to reach the view through
    // updateCurrentPageBackground, without another setPage.
    background.color = QColor(20, 40, 60);
    page.setBackground(background);
    controller->updateCurrentPageBackground();
    QCOMPARE(view->pageBackground().color, QColor(20, 40, 60));
    controller->setPage(nullptr);
}

void TestViewController::viewKeepsItsZoomAcrossBinding()
{
    GraphicsView other(nullptr, ToolSelection::instance());
    controller->setView(&other);
    QCOMPARE(controller->viewScale(), 1.0);
    controller->setView(view);
    QCOMPARE(controller->viewScale(), 1.0);
    QCOMPARE(other.property("ID_VIEWSCALE").toDouble(), 1.0);
    // The scale lives on the view as a property: 2.0 written while the view is unbound must come
    // back as viewScale on binding and reach the selection's handles.
    other.setProperty("ID_VIEWSCALE", 2.0);
    controller->setView(&other);
    QCOMPARE(controller->viewScale(), 2.0);
    QCOMPARE(controller->selection()->handleScaleFactor(), 2.0);
    // Leaves other's 2.0 untouched, and rebinds the shared view before other is destroyed.
    controller->setView(view);
    QCOMPARE(other.property("ID_VIEWSCALE").toDouble(), 2.0);
}

void TestViewController::availableViewRect()
{
    QCOMPARE(controller->availableViewRect(true), QRectF(0, 0, 640, 480));
    QWidget menu;
    menu.resize(640, 60);
    // The menu is never shown, so false takes its height off the view, 480 - 60 = 420, while true
    // leaves all 480.
    controller->_modernMenu = &menu;
    // The menu's room is kept even while it is hidden.
    QCOMPARE(controller->availableViewRect(false), QRectF(0, 0, 640, 420));
    QCOMPARE(controller->availableViewRect(true), QRectF(0, 0, 640, 480));
    // The menu is a local, so the shared controller must not keep its address.
    controller->_modernMenu = nullptr;
}

void TestViewController::tapDeletesOnlyTopmostObject()
{
    BDocument *document = documents->document();
    BPage *page = document->currentPage();
    controller->setPage(page);
    BObject *below = addPath(page, QRectF(0, 0, 100, 100));
    BObject *above = addPath(page, QRectF(20, 20, 100, 100));
    // Ids are kept because the objects are looked up again after deletion and after undo.
    const QString belowId = below->objectId();
    const QString aboveId = above->objectId();
    QVERIFY(above->graphicsItem()->zValue() > below->graphicsItem()->zValue());
    const int undoCount = document->undoStack()->count();

    // The point (50, 50) lies in both rectangles, 0 to 100 and 20 to 120, so only stacking
    // decides. The line ends one unit away because QPainterPath drops a lineTo that goes nowhere.
    QPainterPath tap(QPointF(50, 50));
    tap.lineTo(51, 50);
    QCOMPARE(tap.elementCount(), 2);
    controller->delSelection(tap);
    QVERIFY(page->objectById(belowId));
    QVERIFY(!page->objectById(aboveId));
    QCOMPARE(document->undoStack()->count(), undoCount + 1);

    document->undoStack()->undo();
    QVERIFY(page->objectById(aboveId));
}

void TestViewController::removingNothingRecordsNothing()
{
    BDocument *document = documents->document();
    controller->setPage(document->currentPage());
    // Created after setPage, so only signals from the removal are counted.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    const int undoCount = document->undoStack()->count();
    controller->removeSceneObjects(BObjectList());
    QCOMPARE(document->undoStack()->count(), undoCount);
    QCOMPARE(published.count(), 0);
}

TAVRIN_TEST_MAIN(TestViewController)
#include "tst_viewcontroller.moc"
