// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/editmenu.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "boardrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/btext.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/moderndialogcolor.h"
#include "widgets/palettes/moderndialogfillcolor.h"
#include "widgets/palettes/modernpenwidthwidget.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <memory>
#include <vector>

namespace {
// Every data row is checked against this whole list, so a button that should stay hidden is tested
// as well as those that should show. A button left out of the list is not checked at all.
const QStringList kAllButtons
        = {"buttonEdit", "buttonVote", "buttonRemove",  "buttonLineSize",    "buttonFillBorder",
           "buttonFill", "buttonMore", "buttonAddNote", "buttonEditMindMap", "buttonSelectMindMap"};
}

// The command column on a board: which buttons a selection gets, its pickers, where it stands
// beside the frame, and how its commands reach the controller.
class TestSelectionMenu : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void pickersToggleAndCloseEachOther();
    void pickerStaysAboveTheTouchMenu();
    void widthPickerNeverShowsLessThanItsMinimum_data();
    void widthPickerNeverShowsLessThanItsMinimum();
    void columnFlipsLeftNearTheRightEdge();
    void columnStaysAboveTheTouchMenuAtTheBottom();
    void anotherViewRebindsTheOneMenu();
    void widthDragIsOneUndoStep();
    void fillPickIsOneUndoStep();

private:
    // Defaults to a rectangle, a type for which the column offers both the width and the fill
    // button.
    BPath *addShape(const QRectF &rect, int type = ToolSelection::T_SHAPE_RECTANGLE);
    SelectionMenu *menu() const { return controller->selectionMenu(); }
    void showTouchMenuAtBottom(int height);
    // A click with the pointer over the widget, where a person's pointer would be.
    static void click(QWidget *widget);
};

// The cursor is moved first so that code asking for the pointer's position gets the same spot as
// the click event. The widget has to be visible. By default a failed check returns from this
// helper only, and the calling test carries on with the failure recorded.
void TestSelectionMenu::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Runs before each test and each data row, so every one starts with a fresh window and document.
// The settings are a shared singleton that tests change (modernMenuPos, for one), so they are put
// to known values before the board is built.
void TestSelectionMenu::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    settings->uiScale = 1.0;
    settings->desktopModeActive = false;
    settings->startWindowed = false;
    buildBoard(QSize(800, 600), QSize(800, 600), true);
    // The frame finds its view by the main window's name for it.
    view->setObjectName(QStringLiteral("view"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    openDocument(QRectF(0, 0, 800, 600));
    QVERIFY(menu());
    QCOMPARE(menu()->parentWidget(), view);
}

void TestSelectionMenu::cleanup()
{
    // The selection is emptied while the document and its objects still exist.
    controller->selection()->removeSelectedItems();
    // The bar made by showTouchMenuAtBottom() is a child of the window and is destroyed with it,
    // so the controller's pointer is cleared before the window goes.
    controller->_modernMenu = nullptr;
    closeDocument();
    window.reset();
}

// Adds a selectable path to the page and records its state at once. A width or brush set on the
// shape afterwards is not part of that record, so a test that undoes to a particular width has to
// set the width first, as widthDragIsOneUndoStep() does.
BPath *TestSelectionMenu::addShape(const QRectF &rect, int type)
{
    BPath *shape = addPath(rect, type);
    shape->setFlag(QGraphicsItem::ItemIsSelectable);
    // Recorded as a drawn shape is, so that later edits have a state to go back to.
    controller->requestObjectPropertiesChanged(shape);
    return shape;
}

// Stands in for the touch menu with a plain widget owned by the window. The window is 600 high, so
// a height of 100 puts the bar at y 500 to 599. Call it before selecting a shape, since the column
// reads the bar when it is placed.
void TestSelectionMenu::showTouchMenuAtBottom(int height)
{
    auto *bar = new QWidget(window.get());
    bar->setGeometry(0, 600 - height, 800, height);
    bar->show();
    controller->_modernMenu = bar;
    Settings::instance()->modernMenuPos = 0;
}

void TestSelectionMenu::buttonsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("shown");
    const int text = ToolSelection::T_TEXT;
    QTest::newRow("text") << QList<int>{text}
                          << QStringList{"buttonEdit", "buttonRemove", "buttonMore"};
    // In a mixed selection the vote loses its own button: buttonVote shows for a vote alone, and
    // here it gives way to buttonMore.
    QTest::newRow("picture, then vote") << QList<int>{ToolSelection::T_IMAGE, ToolSelection::T_VOTE}
                                        << QStringList{"buttonRemove", "buttonMore"};
    QTest::newRow("vote") << QList<int>{ToolSelection::T_VOTE}
                          << QStringList{"buttonVote", "buttonRemove"};
    QTest::newRow("process shape")
            << QList<int>{ToolSelection::T_FLOWSHAPE_PROCESS}
            << QStringList{"buttonRemove", "buttonLineSize", "buttonFillBorder",
                           "buttonFill",   "buttonMore",     "buttonAddNote"};
    // The stroke takes away buttonFill and buttonAddNote, which the process shape has by itself,
    // while the width and border buttons that suit both remain.
    QTest::newRow("process shape with a stroke")
            << QList<int>{ToolSelection::T_FLOWSHAPE_PROCESS, ToolSelection::T_PEN_PEN}
            << QStringList{"buttonRemove", "buttonLineSize", "buttonFillBorder", "buttonMore"};
    // A flow line can be filled but takes no note, unlike the process shape.
    QTest::newRow("flow line") << QList<int>{ToolSelection::T_FLOWSHAPE_LINE}
                               << QStringList{"buttonRemove", "buttonLineSize", "buttonFillBorder",
                                              "buttonFill", "buttonMore"};
    QTest::newRow("mind-map node")
            << QList<int>{ToolSelection::T_MINDMAP_NODE}
            << QStringList{"buttonRemove", "buttonLineSize",    "buttonFillBorder",
                           "buttonFill",   "buttonEditMindMap", "buttonSelectMindMap"};
    QTest::newRow("arc") << QList<int>{ToolSelection::T_SHAPE_ARC}
                         << QStringList{"buttonRemove", "buttonLineSize", "buttonFillBorder",
                                        "buttonMore"};
}

void TestSelectionMenu::buttonsFollowTheSelection()
{
    QFETCH(QList<int>, types);
    QFETCH(QStringList, shown);
    // BObjectList holds plain pointers, so this vector owns the objects and keeps them alive
    // through setupForObjects() and the checks. Growing the vector moves the unique_ptrs, not the
    // objects, so pointers already in the list stay valid.
    std::vector<std::unique_ptr<BObject>> owned;
    BObjectList objects;
    for (int type : types) {
        if (type == ToolSelection::T_TEXT) {
            owned.push_back(std::make_unique<BText>(QRectF(0, 0, 100, 40), QStringLiteral("A")));
        } else {
            // Every type but text is a pen path given another type number, so pictures, votes and
            // mind-map nodes need no real content here. The row tests the choice made from
            // objectType().
            auto path = std::make_unique<BPath>(ToolSelection::T_PEN_PEN);
            path->setObjectType(type);
            owned.push_back(std::move(path));
        }
        objects.append(owned.back().get());
    }
    menu()->setupForObjects(objects);
    for (const QString &name : kAllButtons) {
        CustomWidget *button = menu()->button(name);
        QVERIFY2(button, qPrintable(name));
        // isHidden() reads the button's own flag. isVisible() would be false for every button
        // while the column itself is not shown. For the vote row, buttonEdit is hidden and not
        // listed, buttonVote is not hidden and is listed, and both pass.
        QVERIFY2(button->isHidden() != shown.contains(name), qPrintable(name));
    }
}

// Follows one picker through open, closed by its own button, and closed by another button. At each
// stage the button's checked state has to agree with the picker's visibility.
void TestSelectionMenu::pickersToggleAndCloseEachOther()
{
    BPath *shape = addShape(QRectF(100, 100, 120, 80));
    shape->setPenWidth(7);
    controller->selection()->addObject(shape, false);
    QVERIFY(menu()->isVisible());
    CustomWidget *width = menu()->button("buttonLineSize");
    CustomWidget *fill = menu()->button("buttonFill");

    click(width);
    ModernPenWidthWidget *picker = menu()->penWidthPopup();
    QVERIFY(picker && picker->isVisible());
    QVERIFY(width->isChecked());
    QCOMPARE(picker->value(), 7);
    // Beside the column, level with its button.
    QCOMPARE(picker->x(), menu()->geometry().right() + width->x() + 4);
    QCOMPARE(picker->y(), menu()->y() + width->y());
    QCOMPARE(menu()->popupWidth(), picker->width());

    click(width);
    QVERIFY(!picker->isVisible());
    QVERIFY(!width->isChecked());
    // With no picker open the width reported for it is zero.
    QCOMPARE(menu()->popupWidth(), 0);

    // Opens the width picker again so that the click on fill has something to close.
    click(width);
    click(fill);
    QVERIFY(menu()->fillPopup()->isVisible());
    QVERIFY(fill->isChecked());
    QVERIFY(!picker->isVisible());
    QVERIFY(!width->isChecked());

    // Leaving the selection closes the open picker with the column.
    controller->selection()->removeSelectedItems();
    QVERIFY(!menu()->isVisible());
    QVERIFY(!menu()->fillPopup()->isVisible());
    QVERIFY(!fill->isChecked());
}

void TestSelectionMenu::pickerStaysAboveTheTouchMenu()
{
    showTouchMenuAtBottom(100);
    BPath *shape = addShape(QRectF(100, 100, 120, 80));
    controller->selection()->addObject(shape, false);
    QCOMPARE(menu()->bottomInset, 100);
    // Put the column low, as a frame near the bottom would, and open the width picker.
    menu()->move(menu()->x(), 440);
    // Called directly, with no click, because only the resulting position matters here.
    menu()->clickedWidthWidget();
    ModernPenWidthWidget *picker = menu()->penWidthPopup();
    QVERIFY(picker->isVisible());
    // QRect::bottom() is height - 1, so in a view 600 high the picker has to end at 599 - 100 =
    // 499. Level with a button in a column moved to y 440 it would reach lower, so it has to be
    // pushed up.
    QCOMPARE(picker->y() + picker->height(), view->rect().bottom() - 100);
}

void TestSelectionMenu::widthPickerNeverShowsLessThanItsMinimum_data()
{
    QTest::addColumn<int>("objectWidth");
    QTest::addColumn<int>("shown");
    // The rows pin both ends of the picker's range: 1 is raised to 2, 2 is kept, and 80 is cut to
    // 50.
    QTest::newRow("hairline") << 1 << 2;
    QTest::newRow("minimum") << 2 << 2;
    QTest::newRow("past the maximum") << 80 << 50;
}

void TestSelectionMenu::widthPickerNeverShowsLessThanItsMinimum()
{
    QFETCH(int, objectWidth);
    QFETCH(int, shown);
    BPath *shape = addShape(QRectF(100, 100, 120, 80));
    shape->setPenWidth(objectWidth);
    controller->selection()->addObject(shape, false);
    click(menu()->button("buttonLineSize"));
    ModernPenWidthWidget *picker = menu()->penWidthPopup();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->value(), shown);
    // The number and the slider are separate readings and must both show the limited value.
    QCOMPARE(picker->slider()->value(), shown);
}

void TestSelectionMenu::columnFlipsLeftNearTheRightEdge()
{
    Selection *frame = controller->selection();
    BPath *middle = addShape(QRectF(300, 200, 100, 80));
    frame->addObject(middle, false);
    const QPoint middleRight = frame->mapToView(frame->handleRect(Selection::Rotate).topRight());
    // With room on the right, the column's top-left corner sits exactly on the top-right corner of
    // the rotate handle.
    QCOMPARE(menu()->pos(), middleRight);
    QVERIFY(!menu()->editMenuLeft);
    frame->removeSelectedItems();

    // The shape ends at x 780 in a board 800 wide, which leaves too little room for the column on
    // the right.
    BPath *nearEdge = addShape(QRectF(690, 200, 90, 80));
    frame->addObject(nearEdge, false);
    QVERIFY(menu()->isVisible());
    QVERIFY(menu()->editMenuLeft);
    const int frameLeft = frame->mapToView(frame->boundingRect().topLeft()).x();
    // right() is the column's last pixel, so one less than the frame's left edge means they touch
    // without a gap or an overlap. A frame starting at 680 gives 679.
    QCOMPARE(menu()->geometry().right(), frameLeft - 1);

    click(menu()->button("buttonMore"));
    EditMenu *edit = menu()->editMenu();
    QVERIFY(edit->isVisible());
    QVERIFY(!menu()->isVisible());
    QVERIFY(edit->isWindow());
    // Opened on the left: its right edge is the column's.
    QCOMPARE(edit->geometry().right(), view->mapToGlobal(menu()->geometry().topRight()).x());

    // Going back shows the column again, and a new placement keeps the edit menu on the left.
    controller->updateMenuPos();
    QVERIFY(menu()->editMenuLeft);
    click(edit->backButton());
    QVERIFY(!edit->isVisible());
    QVERIFY(menu()->isVisible());
}

void TestSelectionMenu::columnStaysAboveTheTouchMenuAtTheBottom()
{
    showTouchMenuAtBottom(100);
    // The shape starts at y 470, so a column placed beside its top would run into the bar, which
    // begins at 500.
    BPath *low = addShape(QRectF(200, 470, 100, 100));
    controller->selection()->addObject(low, false);
    QVERIFY(menu()->isVisible());
    QVERIFY(menu()->geometry().bottom() < 500);
    // In a view 600 high, y + height comes to 599 - 100 = 499, which makes 498 the column's last
    // row.
    QCOMPARE(menu()->y(), view->rect().bottom() - menu()->height() - 100);

    Settings::instance()->modernMenuPos = 1;
    // Moves the bar to the top to match modernMenuPos 1, where it covers y 0 to 99. Selecting
    // another shape afterwards makes the column take a new place, and it starts at 100 although
    // the shape starts at 10.
    controller->_modernMenu->move(0, 0);
    BPath *high = addShape(QRectF(200, 10, 100, 100));
    controller->selection()->removeSelectedItems();
    controller->selection()->addObject(high, false);
    QCOMPARE(menu()->y(), 100);
}

// The controller keeps a single menu and moves it, with its edit menu, to whichever view is set.
// By the time the command is sent the view has been changed twice, so a connection added again on
// each change would clone the shape more than once.
void TestSelectionMenu::anotherViewRebindsTheOneMenu()
{
    SelectionMenu *first = menu();
    auto *second = new GraphicsView(window.get(), ToolSelection::instance());
    second->resize(800, 600);
    controller->setView(second);
    QCOMPARE(menu(), first);
    QCOMPARE(first->parentWidget(), second);
    QCOMPARE(first->editMenu()->parentWidget(), second);
    QVERIFY(first->editMenu()->windowFlags().testFlag(Qt::FramelessWindowHint));
    controller->setView(view);
    QCOMPARE(menu(), first);

    // One command from the column is carried out once.
    BPath *shape = addShape(QRectF(100, 100, 120, 80));
    controller->selection()->addObject(shape, false);
    const int before = page()->objects().size();
    emit first->cloneItem();
    QCOMPARE(page()->objects().size(), before + 1);
}

void TestSelectionMenu::widthDragIsOneUndoStep()
{
    BPath *stroke = addPath(QRectF(100, 100, 200, 100));
    stroke->setFlag(QGraphicsItem::ItemIsSelectable);
    // Set before the state is recorded, so that undo has width 2 to return to.
    stroke->setPenWidth(2);
    controller->requestObjectPropertiesChanged(stroke);
    controller->selection()->addObject(stroke, false);
    click(menu()->button("buttonLineSize"));
    ModernPenWidthWidget *picker = menu()->penWidthPopup();
    QCOMPARE(picker->value(), 2);

    QUndoStack *stack = document()->undoStack();
    // Counted after the setup, which may have added steps of its own.
    const int steps = stack->count();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QSignalSpy widths(menu(), &SelectionMenu::widthChanged);
    // Drag the handle to the right until the picker shows 30, the pointer over the picker
    // all the while, as a person's is.
    CustomWidget *handle = picker->slider()->sliderButton();
    // Events go to the native window, so positions are in window coordinates and Qt itself finds
    // the widget under the pointer.
    QWindow *surface = window->windowHandle();
    QPoint at = handle->mapTo(window.get(), handle->rect().center());
    QCursor::setPos(window->mapToGlobal(at));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at);
    // Moves one pixel at a time so the value does not leap past 30. The limit of 400 ends the loop
    // if the slider never gets there, and the comparison after it then fails.
    for (int step = 0; step < 400 && picker->value() < 30; ++step) {
        at.rx() += 1;
        QTest::mouseMove(surface, at);
    }
    QCOMPARE(picker->value(), 30);
    QVERIFY(widths.count() > 1);
    QCOMPARE(widths.last().first().toInt(), 30);
    QCOMPARE(stroke->pen().width(), 30);
    // While the button is down the stroke already shows the new width, but nothing is published or
    // put on the undo stack. Both happen once, on release.
    QCOMPARE(published.count(), 0);
    QCOMPARE(stack->count(), steps);

    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(published.count(), 1);
    QCOMPARE(stack->count(), steps + 1);
    const BPropertiesList records = published.first().first().value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("objectId")), stroke->objectId());

    controller->selection()->removeSelectedItems();
    stack->undo();
    QCOMPARE(stroke->pen().width(), 2);
}

void TestSelectionMenu::fillPickIsOneUndoStep()
{
    BPath *shape = addShape(QRectF(100, 100, 120, 80));
    const QBrush before = shape->brush();
    controller->selection()->addObject(shape, false);
    click(menu()->button("buttonFill"));
    ModernDialogFillColor *picker = menu()->fillPopup();
    QVERIFY(picker->isVisible());

    QUndoStack *stack = document()->undoStack();
    const int steps = stack->count();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    CustomWidget *cell = picker->grid()->cell(1, 2);
    QVERIFY(cell);
    click(cell);
    QVERIFY(picker->color().isValid());
    QCOMPARE(shape->brush().style(), Qt::SolidPattern);
    // The expected colour is read from the picker, so the test does not depend on what the grid
    // holds at this cell. rgb() leaves the alpha out of the comparison.
    QCOMPARE(shape->brush().color().rgb(), picker->color().rgb());
    QCOMPARE(menu()->fillColorValue().rgb(), picker->color().rgb());
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(published.count(), 1);

    controller->selection()->removeSelectedItems();
    stack->undo();
    // A full comparison of brushes, so the style has to come back as well as the colour.
    QCOMPARE(shape->brush(), before);
}

TAVRIN_TEST_MAIN(TestSelectionMenu)
#include "tst_selectionmenu.moc"
