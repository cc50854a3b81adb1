// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QUndoStack>

#include <memory>

// The touch interface's command column on the real main window: a person picks the selection
// tool on the touch bar, touches a rectangle, and cuts it through "more".
class TestMainWindowSelectionMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cutFromTheEditMenuIsOneUndoStep();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowSelectionMenu::init()
{
    // The argument false selects the touch interface. It is set before the window opens, because
    // the window is built from these settings.
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSelectionMenu::cleanup()
{
    m_window.reset();
}

void TestMainWindowSelectionMenu::cutFromTheEditMenuIsOneUndoStep()
{
    ModernMenu *bar = m_window->touchMenu();
    ModernMenuButton *select = nullptr;
    for (ModernMenuButton *button : bar->toolsPanel()->findChildren<ModernMenuButton *>()) {
        // The button is found by its caption, so the order of the tools on the bar may change
        // without touching this test.
        if (button->captionText() == QStringLiteral("Select"))
            select = button;
    }
    MainWindowRig::click(select);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);

    ViewController *controller = ViewController::getInstance();
    BPage *page = m_window->documents()->document()->currentPage();
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    // The outline spans 300 to 540 across and 200 to 360 down. The point pressed later, 420,200,
    // is therefore the middle of its top edge: 300 + 240 / 2 = 420.
    outline.addRect(QRectF(300, 200, 240, 160));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);
    // The id is kept because the cut takes the object off the page, and the check afterwards must
    // not go through the pointer.
    const QString id = rectangle->objectId();
    // Both counts are taken after the rectangle was added, so they describe the page and the undo
    // stack just before the cut.
    const int objects = page->objects().size();
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    const int steps = stack->count();

    // Press and release on the rectangle's edge, where the view shows it.
    GraphicsView *view = m_window->boardView();
    // The point goes from scene to viewport to main window, because the events are sent to the
    // main window's surface and need its coordinates.
    const QPoint onEdge
            = view->viewport()->mapTo(m_window.get(), view->mapFromScene(QPointF(420, 200)));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(onEdge));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, onEdge);

    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The column stands beside the frame, inside the view.
    QCOMPARE(menu->parentWidget(), view);
    // The menu is a child of the view, so its geometry is in view coordinates. The frame's corners
    // are mapped to the same coordinates before the two are compared.
    const QRect frameInView(frame->mapToView(frame->boundingRect().topLeft()),
                            frame->mapToView(frame->boundingRect().bottomRight()));
    // The column may stand on either side: it starts at or beyond the frame's right edge, or it
    // ends before the left one.
    QVERIFY(menu->x() >= frameInView.right() || menu->geometry().right() < frameInView.left());
    QVERIFY(view->rect().contains(menu->geometry()));

    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *cut = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QStringLiteral("Cut"))
            cut = entry;
    }
    MainWindowRig::click(cut);

    QTRY_VERIFY(!page->objectById(id));
    // The count must rise by exactly one. A cut that pushed its parts as separate commands would
    // leave more steps and make the user undo several times.
    QCOMPARE(stack->count(), steps + 1);
    QVERIFY(!edit->isVisible());

    // The clicks before went to the menus, so the view is given the focus again before it gets the
    // paste shortcut.
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    // Pasting must bring the count back to what it was before the cut. Counts are compared and not
    // ids, so a pasted copy with a new id passes too.
    QTRY_COMPARE(page->objects().size(), objects);
}

TAVRIN_TEST_MAIN(TestMainWindowSelectionMenu)
#include "tst_mainwindow_selectionmenu.moc"
