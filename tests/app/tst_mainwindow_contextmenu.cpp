// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/propertybrowser.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/ruler.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"
#include "widgets/palettes/fillpaletewidget.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QWidgetAction>

#include <functional>
#include <memory>

// The classic right-click menu and the touch column's property editor and background pop-up
// on the real main window, driven as a teacher drives them: the pointer selects a shape on
// the board, a right click opens the menu, an entry acts on the shape.
class TestMainWindowContextMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no case
    // sees the shapes or selection another one left in the window.
    void init();
    void cleanup();
    void rightClickCutsAndFillsInTheClassicInterface();
    void rightClickMenuOpensAtThePointer_data();
    void rightClickMenuOpensAtThePointer();
    void touchInterfaceTypesWidthAndSetsAPictureAsBackground();
    void propertyEditorOpensBesideItsObject_data();
    void propertyEditorOpensBesideItsObject();
    void rulerFollowsTheBoardIntoTheDesktopOverlayAndBack();

private:
    BPath *addRectangle(const QRectF &rect);
    // Runs the step on the menu that a right click at the scene point opens.
    void inContextMenu(const QPointF &scenePoint, const std::function<void(QMenu *)> &step);
    // Looks the entry up by its visible caption. The result is null when there is no selection
    // menu or no entry carries that caption.
    EditMenuEntry *editEntry(const QString &caption);
    BPage *page() const { return m_window->documents()->document()->currentPage(); }
    // The tests compare the stack's count before and after an action to prove that it made exactly
    // one undo step.
    QUndoStack *stack() const { return m_window->documents()->document()->undoStack(); }

    std::unique_ptr<MainWindow> m_window;
};

// Each case starts in the classic interface; the touch cases switch the open window over
// themselves with setClassicMode(false). The settings are prepared first because the window is
// opened on top of them.
void TestMainWindowContextMenu::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    // The left presses in these tests are meant to select shapes, which needs the selection tool
    // to be current.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowContextMenu::cleanup()
{
    // Popups can be stacked, a submenu over its menu, and closing one makes the next one active,
    // hence the loop. It runs while the window still exists, and also clears what a failed check
    // left open.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    // The settings object is shared and outlives the window, so the classic mode set for this case
    // is taken back here.
    Settings::instance()->classicMode = false;
}

// Puts a finished rectangle on the current page without going through the pointer. The outline is
// set and the drawing finished before the page gets the shape, and the returned pointer is what
// the tests compare with the selection.
BPath *TestMainWindowContextMenu::addRectangle(const QRectF &rect)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(rect);
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    return rectangle;
}

void TestMainWindowContextMenu::inContextMenu(const QPointF &scenePoint,
                                              const std::function<void(QMenu *)> &step)
{
    // Set once the step has started. It keeps a second timeout from running the step again and
    // tells the final check that a menu did appear.
    bool ran = false;
    // The menu runs modally; the step runs from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    // The lambda uses the locals of this function by reference. That holds because the timer is a
    // local too and is destroyed on return, so no timeout can come later.
    connect(&poll, &QTimer::timeout, this, [&] {
        // Another kind of popup, or none yet, gives null here, and the poll simply tries again 20
        // ms later.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || ran)
            return;
        // Both the flag and the stop come before the step, because a step may itself wait and
        // process events, as the fill step does for its submenu, and the timer would otherwise
        // fire again inside it.
        ran = true;
        poll.stop();
        step(menu);
        // Closing the popups lets the menu's modal loop end. This is reached even after a failed
        // check in the step, since QVERIFY there returns from the step's lambda alone.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    // The poll has to be running before the press, as the press may not return until the menu has
    // closed.
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint, Qt::RightButton);
    // Covers the case where the press returns before the menu is up: events are processed until
    // the step has run or the wait times out.
    QTRY_VERIFY(ran);
}

EditMenuEntry *TestMainWindowContextMenu::editEntry(const QString &caption)
{
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    if (!menu)
        return nullptr;
    for (EditMenuEntry *entry : menu->editMenu()->entries()) {
        if (entry->caption() == caption)
            return entry;
    }
    return nullptr;
}

// Takes two shapes through the classic menu: the first is cut, the second gets a fill from the
// palette in the submenu. Either action must cost one undo step.
void TestMainWindowContextMenu::rightClickCutsAndFillsInTheClassicInterface()
{
    ViewController *controller = ViewController::getInstance();
    Selection *frame = controller->selection();
    BPath *first = addRectangle(QRectF(300, 200, 240, 160));
    // The id is copied while the shape is on the page; after the cut the page is asked by id,
    // without touching the pointer.
    const QString firstId = first->objectId();
    // The press lands on the outline, not inside it: y 200 is the top edge and x 420 is its
    // middle, 300 + 240 / 2.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{first});
    // Counted after the shape was added and selected, so that the difference later on comes from
    // the cut alone.
    const int steps = stack()->count();

    inContextMenu(QPointF(420, 200), [&](QMenu *menu) {
        auto *classic = qobject_cast<ClassicAppMenu *>(menu);
        QVERIFY(classic);
        QAction *widthPicker = classic->action(QStringLiteral("Pen width"));
        QVERIFY(widthPicker && widthPicker->isVisible());
        QAction *cut = classic->action(QStringLiteral("Cut"));
        QVERIFY(cut && cut->isVisible() && cut->isEnabled());
        // The menu's entries are not widgets, so the click goes to the menu itself, at the centre
        // of the area it gives to the action.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(cut).center());
    });
    QTRY_VERIFY(!page()->objectById(firstId));
    QCOMPARE(stack()->count(), steps + 1);

    BPath *second = addRectangle(QRectF(300, 450, 200, 100));
    // A copy of the brush, to be compared with the shape's brush once the colour has been picked.
    const QBrush before = second->brush();
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(400, 450));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{second});
    const int fillSteps = stack()->count();
    inContextMenu(QPointF(400, 450), [&](QMenu *menu) {
        auto *classic = qobject_cast<ClassicAppMenu *>(menu);
        QAction *fill = classic->action(QStringLiteral("Fill colour"));
        QVERIFY(fill && fill->menu());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(fill).center());
        QMenu *submenu = fill->menu();
        // This waits inside the menu's own event loop. The submenu must be up and exposed before
        // its contents can take a click.
        QTRY_VERIFY(submenu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(submenu, kConditionDeadlineMs));
        // The palette sits in the submenu as the widget of its first action. value(0) yields null
        // for an empty list, so the check below fails instead of reading past the end.
        auto *holder = qobject_cast<QWidgetAction *>(submenu->actions().value(0));
        QVERIFY(holder);
        auto *palette = qobject_cast<FillPaleteWidget *>(holder->defaultWidget());
        QVERIFY(palette && palette->isVisible());
        // The grid is laid out when first painted, as it is before a person's eyes.
        palette->grab();
        // A cell in the middle of the grid, clear of the "no fill" corner and the slider.
        const QPoint cell(palette->width() / 2, palette->height() / 2);
        // The spy has to be connected before the click, or it would miss the signal.
        QSignalSpy picked(palette, &ColorPaleteWidget::colorChanged);
        // The click is sent to the submenu's window, so the cell is translated from the palette's
        // coordinates into the submenu's. The cursor is moved to the same spot first.
        const QPoint inPopup = palette->mapTo(submenu, cell);
        QCursor::setPos(submenu->mapToGlobal(inPopup));
        QTest::mouseClick(submenu->windowHandle(), Qt::LeftButton, Qt::NoModifier, inPopup);
        QCOMPARE(picked.count(), 1);
    });
    QTRY_VERIFY(second->brush() != before);
    QVERIFY(second->brush().style() != Qt::NoBrush);
    // A fully transparent colour would also differ from the old brush, so the change alone does
    // not prove a visible fill.
    QVERIFY(second->brush().color().alpha() > 0);
    QCOMPARE(stack()->count(), fillSteps + 1);
}

void TestMainWindowContextMenu::rightClickMenuOpensAtThePointer_data()
{
    // The pointer's height as a fraction of the available screen: on a room 1000 pixels high
    // starting at 0, 0.45 puts it at 450.
    QTest::addColumn<double>("downTheScreen");
    QTest::newRow("upper part") << 0.25;
    QTest::newRow("middle") << 0.45;
    QTest::newRow("lower part") << 0.85;
}

void TestMainWindowContextMenu::rightClickMenuOpensAtThePointer()
{
    QFETCH(double, downTheScreen);
    // A selected shape fills the menu with its many entries, so that it is taller than the
    // room on either side of the pointer in the middle of the screen.
    GraphicsView *view = m_window->boardView();
    const QRect room = view->screen()->availableGeometry();
    const QPoint onScreen(room.left() + room.width() / 2,
                          room.top() + int(room.height() * downTheScreen));
    // The path goes from the screen through the viewport to the scene, so the shape ends up under
    // the chosen screen point wherever the window stands.
    const QPointF scenePoint = view->mapToScene(view->viewport()->mapFromGlobal(onScreen));
    // The shape is centred on the point and pressed at the middle of its top edge. For a scene
    // point of 500,400 it covers 400 to 600 across and 360 to 440 down, and the edge point is
    // 500,360.
    addRectangle(QRectF(scenePoint - QPointF(100, 40), QSizeF(200, 80)));
    const QPointF edge = scenePoint - QPointF(0, 40);
    MainWindowRig::pressOnBoard(m_window.get(), edge);
    QTRY_COMPARE(ViewController::getInstance()->selection()->selectedObjects().size(), 1);

    inContextMenu(edge, [&](QMenu *menu) {
        // The menu is measured against the real cursor, since the press was made at the edge, 40
        // scene units above the point worked out from the screen.
        const QPoint pointer = QCursor::pos();
        const QRect shown = menu->geometry();
        // A menu of at most half the room's height would fit above or below any pointer, and the
        // middle row would no longer reach the case where neither side has room.
        QVERIFY2(shown.height() > room.height() / 2, "the menu must be tall for this test");
        QVERIFY(room.contains(shown));
        QCOMPARE(shown.left(), pointer.x());
        // Below the pointer, above it, or, where neither has room, as low as the screen lets
        // it: never lifted further away from the pointer than the screen's bottom asks.
        const bool atPointer = shown.top() == pointer.y() || shown.bottom() + 1 == pointer.y();
        // QRect's bottom() is the last row inside the rectangle. A menu at 100 with height 300
        // ends at 399, hence the + 1 against the pointer above, while two bottoms compare directly
        // here.
        const bool onTheBottom = shown.bottom() == room.bottom();
        QVERIFY2(atPointer || onTheBottom,
                 qPrintable(QStringLiteral("menu %1,%2 %3x%4, pointer at %5,%6")
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(pointer.x())
                                    .arg(pointer.y())));
    });
}

void TestMainWindowContextMenu::propertyEditorOpensBesideItsObject_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("classic right-click menu") << true;
    QTest::newRow("touch selection menu") << false;
}

// The editor comes up where the object it edits stays in sight, here a shape at the right of
// the board, where the editor stood before.
void TestMainWindowContextMenu::propertyEditorOpensBesideItsObject()
{
    QFETCH(bool, classic);
    if (!classic)
        m_window->setClassicMode(false);
    ViewController *controller = ViewController::getInstance();
    GraphicsView *view = m_window->boardView();
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // Placed relative to what the view shows, so it holds for any window size. With a right side
    // at 1000 and a centre at 400, the shape spans 580 to 920 and 280 to 520, leaving 80 units
    // beside it.
    const QRectF area(shown.right() - 420, shown.center().y() - 120, 340, 240);
    BPath *rectangle = addRectangle(area);
    const QPointF edge(area.center().x(), area.top());
    MainWindowRig::pressOnBoard(m_window.get(), edge);
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});
    if (classic) {
        inContextMenu(edge, [&](QMenu *menu) {
            QAction *open = qobject_cast<ClassicAppMenu *>(menu)->action(
                    QStringLiteral("Show Property Editor"));
            QVERIFY(open && open->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(open).center());
        });
    } else {
        // The touch way to the same editor takes three stages: the selection menu beside the
        // shape, its "more" button, then the entry in the edit menu. Each must be visible before
        // it is clicked.
        SelectionMenu *menu = controller->selectionMenu();
        QTRY_VERIFY(menu && menu->isVisible());
        MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
        QTRY_VERIFY(menu->editMenu()->isVisible());
        MainWindowRig::click(editEntry(QStringLiteral("Show Property Editor")));
    }
    PropertyBrowser *browser = controller->selection()->propertyBrowser();
    QVERIFY(browser);
    QTRY_VERIFY(browser->isVisible());
    // The shape's bounds go from scene to viewport to screen coordinates, so that they can be
    // compared with the editor's frame.
    const QRect inView = view->mapFromScene(rectangle->sceneBoundingRect()).boundingRect();
    const QRect object(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    const QRect editor = browser->frameGeometry();
    const QString where = QStringLiteral("editor %1,%2 %3x%4, object %5,%6 %7x%8")
                                  .arg(editor.x())
                                  .arg(editor.y())
                                  .arg(editor.width())
                                  .arg(editor.height())
                                  .arg(object.x())
                                  .arg(object.y())
                                  .arg(object.width())
                                  .arg(object.height());
    QVERIFY2(!editor.intersects(object), qPrintable(where));
    QVERIFY2(m_window->frameGeometry().contains(editor), qPrintable(where));
    browser->hide();
}

void TestMainWindowContextMenu::touchInterfaceTypesWidthAndSetsAPictureAsBackground()
{
    m_window->setClassicMode(false);
    ViewController *controller = ViewController::getInstance();
    Selection *frame = controller->selection();

    // After the switch a right click opens nothing.
    BPath *rectangle = addRectangle(QRectF(100, 200, 200, 120));
    // The shape is selected before the right press, so a missing menu cannot be put down to an
    // empty selection. inContextMenu() is of no use here, as it fails when no menu opens.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 200));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{rectangle});
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 200), Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());

    // Selected once more, so that the steps below do not depend on what the right press did to the
    // selection.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 200));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{rectangle});
    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    QTRY_VERIFY(menu->editMenu()->isVisible());
    MainWindowRig::click(editEntry(QStringLiteral("Show Property Editor")));
    PropertyBrowser *browser = frame->propertyBrowser();
    QVERIFY(browser);
    QTRY_VERIFY(browser->isVisible());
    auto *width = qobject_cast<QDoubleSpinBox *>(browser->editor(QStringLiteral("width")));
    QVERIFY(width);
    const int steps = stack()->count();
    // Ctrl+A selects the old value so that the typed digits replace it rather than join it, and
    // Return commits the entry. The width goes from 200 to 100.
    width->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width, QStringLiteral("100"));
    QTest::keyClick(width, Qt::Key_Return);
    QTRY_COMPARE(qRound(rectangle->sceneBoundingRect().width()), 100);
    QCOMPARE(stack()->count(), steps + 1);
    browser->hide();

    auto *picture = new BImage();
    QPixmap pixels(60, 40);
    pixels.fill(Qt::darkCyan);
    picture->setPixmap(QPointF(600, 300), pixels);
    controller->addToCurrentPage(picture, true);
    const QString pictureId = picture->objectId();
    // The middle of the picture: 60 by 40 pixels placed at 600,300 gives 630,320.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(630, 320));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{picture});
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    QTRY_VERIFY(menu->editMenu()->isVisible());
    MainWindowRig::click(editEntry(QStringLiteral("Set As Background")));
    auto *popup = m_window->findChild<ItemSetAsBackgroundWidget *>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    MainWindowRig::click(popup->findChild<QWidget *>(QStringLiteral("wPadding")));

    // The picture stops being an object of the page once it has become its background, so the
    // lookup by the saved id must find nothing.
    QTRY_VERIFY(!page()->objectById(pictureId));
    const PageBackground background = page()->background();
    QCOMPARE(int(background.fillMode), int(PageBackground::TILED));
    // The background keeps the picture's own size, unscaled. As the picture has a single colour,
    // one pixel is enough to recognise it.
    QCOMPARE(background.pixmap().size(), QSize(60, 40));
    QCOMPARE(background.pixmap().toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
}

// The ruler is a child widget of whichever window shows the board, so changing modes has to give
// it a new parent both ways.
void TestMainWindowContextMenu::rulerFollowsTheBoardIntoTheDesktopOverlayAndBack()
{
    ViewController *controller = ViewController::getInstance();
    controller->showRuler();
    Ruler *ruler = controller->ruler();
    QVERIFY(ruler);
    QCOMPARE(ruler->window(), m_window.get());

    m_window->showDesktopMode();
    GraphicsView *overlay = m_window->desktopBoardView();
    QVERIFY(overlay);
    QCOMPARE(ruler->parentWidget(), overlay);
    // Qt hides a widget when its parent changes, so it must be shown again after the move.
    // isHidden() asks about the ruler itself, whether or not its parent is on the screen.
    QVERIFY(!ruler->isHidden());
    // A graphics view centres a small scene by default; the overlay must keep it at the top-left
    // corner instead.
    QCOMPARE(overlay->alignment(), Qt::AlignLeft | Qt::AlignTop);

    m_window->showAppMode();
    QCOMPARE(ruler->parentWidget(), m_window.get());
    QVERIFY(!ruler->isHidden());
}

TAVRIN_TEST_MAIN(TestMainWindowContextMenu)
#include "tst_mainwindow_contextmenu.moc"
