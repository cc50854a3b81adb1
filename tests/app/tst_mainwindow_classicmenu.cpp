// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "pages/pagesdialog.h"
#include "records/toolselection.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {
// Every pixel count and item count below rests on this width and a uiScale of 1.0: it decides
// which items stand on the bar and which go to the "More..." row. The window is shared, so a test
// that changes its width sets it back before it ends.
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
} // namespace

// The classic interface on the real main window, started with the classicMode setting on, as
// a teacher finds it: the bar at the top, its pens drawing on the board and its Undo taking
// the stroke back, the page items acting on the board's document.
class TestMainWindowClassicMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order they are declared, and the tests hand one window and one
    // document on to each other. The first stroke needs an empty page, the page counts need a
    // single page until "New Page" is clicked, so a slot moved or added in between can break the
    // ones after it.
    void initTestCase();
    void cleanupTestCase();
    void barStandsAtTheTopAndTheBoardMakesRoom();
    void penFromTheBarDrawsAndUndoTakesTheStrokeBack();
    void deletePageAsksAndPublishesTheDeletionOnce();
    void blockedPaintingLeavesTheRoamToolOnTheBar();
    void pagesItemFollowsAPageAddedFromTheBar();
    void sidePanelsOpenInsideTheWindow();
    void penAfterADashedLineDrawsSolid();
    void moreRowAfterDesktopModeMatchesAFreshBar();
    void insertGoesDarkOnceABackgroundIsChosen_data();
    void insertGoesDarkOnceABackgroundIsChosen();

private:
    void click(QWidget *widget);
    void drawStroke();
    void pressAt(const QPointF &scenePoint);
    CustomWidget *openRowItem(const QString &barItem, ClassicMenu::Panel panel,
                              const char *property, const QVariant &value);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowClassicMenu::initTestCase()
{
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    // addApplicationFont returns -1 on failure, so a missing font resource stops the run here and
    // not as odd item sizes later.
    QVERIFY(id >= 0);
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));

    // One window for the whole run: the one-touch palette is one per process and goes with
    // the window that made it.
    Settings *settings = Settings::instance();
    // Set before the window is built, so that it starts with the classic bar.
    settings->classicMode = true;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(kWidth, kHeight);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    // A window system may apply a resize after the call returns, hence the polling. Clicks are
    // computed from the window's geometry and need it settled.
    QTRY_COMPARE(m_window->size(), QSize(kWidth, kHeight));
}

void TestMainWindowClassicMenu::cleanupTestCase()
{
    // The window goes first, so that no window is alive when the setting changes back.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

// Clicks the middle of a widget through the main window's native surface. mapTo needs the main
// window to be an ancestor of the widget; items in another top-level window, such as the side menu
// over the desktop, go through MainWindowRig::clickThroughWindow instead. A failed QVERIFY returns
// from this helper only: the test is marked failed, but its caller runs on.
void TestMainWindowClassicMenu::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    const QPoint centre = widget->mapTo(m_window.get(), widget->rect().center());
    QCursor::setPos(m_window->mapToGlobal(centre));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Draws a straight stroke with the tool in hand, from (200, 200) to (400, 280) in the viewport.
// The points are viewport pixels, not scene points, so the stroke lands there whatever the view's
// scroll or zoom. Ten moves of (20, 8) each give the pen a path to follow; step 5, for example, is
// at (300, 240).
void TestMainWindowClassicMenu::drawStroke()
{
    GraphicsView *view = m_window->boardView();
    const QPoint from = view->viewport()->mapTo(m_window.get(), QPoint(200, 200));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(from));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(surface, from + QPoint(step * 20, step * 8));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, from + QPoint(200, 80));
}

// Takes a scene point, unlike drawStroke, and maps it twice: scene to viewport, then viewport to
// window, because the event is sent to the window's surface.
void TestMainWindowClassicMenu::pressAt(const QPointF &scenePoint)
{
    GraphicsView *view = m_window->boardView();
    const QPoint at = view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
    QCursor::setPos(m_window->mapToGlobal(at));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Opens a bar item's row and hands back the row's item whose property has the value.
CustomWidget *TestMainWindowClassicMenu::openRowItem(const QString &barItem,
                                                     ClassicMenu::Panel panel, const char *property,
                                                     const QVariant &value)
{
    ClassicMenu *bar = m_window->classicBar();
    click(bar->item(barItem));
    CustomWidget *row = bar->panel(panel);
    // QTRY_VERIFY leaves with a bare return, which does not compile in a function that returns a
    // pointer, so the wait is written out and a timeout gives null. Callers check for null before
    // they click.
    if (!QTest::qWaitFor([row]() { return row->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    // The first child that matches wins; null comes back when none does, and the row then stays
    // open.
    for (CustomWidget *item : row->findChildren<CustomWidget *>()) {
        if (item->property(property) == value)
            return item;
    }
    return nullptr;
}

void TestMainWindowClassicMenu::barStandsAtTheTopAndTheBoardMakesRoom()
{
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    QVERIFY(!m_window->touchMenu()->isVisible());
    QTRY_COMPARE(bar->geometry(), QRect(0, 0, kWidth, 65));
    QCOMPARE(m_window->menuHeights().first, 65);
    // The count holds for a bar 1000 pixels wide. Items without room are reached through
    // "More...", which is why that item has to be visible here.
    QCOMPARE(bar->shownItemCount(), 15);
    QVERIFY(bar->item(QStringLiteral("More..."))->isVisible());
    // True only while nothing has been done to the document, so this test has to run before any
    // that draws.
    QVERIFY(!bar->item(QStringLiteral("Undo"))->isEnabled());
}

void TestMainWindowClassicMenu::penFromTheBarDrawsAndUndoTakesTheStrokeBack()
{
    ClassicMenu *bar = m_window->classicBar();
    click(bar->item(QStringLiteral("Pens")));
    CustomWidget *pens = bar->panel(ClassicMenu::PensPanel);
    QTRY_VERIFY(pens->isVisible());
    click(pens->findChild<CustomWidget *>(QStringLiteral("Soft Brush")));
    // The row has to be gone before the stroke is drawn, as an open row could lie over the board
    // and take the press.
    QTRY_VERIFY(!pens->isVisible());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PAINT_BRUSH);

    BPage *page = m_window->documents()->document()->currentPage();
    QCOMPARE(page->objects().size(), 0);
    drawStroke();
    QTRY_COMPARE(page->objects().size(), 1);
    CustomWidget *undo = bar->item(QStringLiteral("Undo"));
    QTRY_VERIFY(undo->isEnabled());

    // Besides being what is tested, this leaves the page empty, and the next test counts on
    // finding exactly one object after its own stroke.
    click(undo);
    QTRY_COMPARE(page->objects().size(), 0);
    QVERIFY(bar->item(QStringLiteral("Redo"))->isEnabled());
}

void TestMainWindowClassicMenu::deletePageAsksAndPublishesTheDeletionOnce()
{
    ClassicMenu *bar = m_window->classicBar();
    click(bar->item(QStringLiteral("Pens")));
    CustomWidget *pens = bar->panel(ClassicMenu::PensPanel);
    QTRY_VERIFY(pens->isVisible());
    click(pens->findChild<CustomWidget *>(QStringLiteral("Pencil")));
    QTRY_VERIFY(!pens->isVisible());
    BDocument *document = m_window->documents()->document();
    // Deleting the only page puts an empty one in its place, so the page count is 1 before and
    // after. The id is what tells the two pages apart, and what shows later that Undo brought back
    // the same page.
    const QString oldId = document->currentPage()->id();
    drawStroke();
    QTRY_COMPARE(document->currentPage()->objects().size(), 1);

    // The spy starts after the stroke, so what the drawing published is not among the recorded
    // signals.
    QSignalSpy published(ViewController::getInstance(), &ViewController::documentUpdate);
    click(bar->item(QStringLiteral("Delete Page")));
    MessageHubForm *hub = MessageHubForm::instance();
    QTRY_VERIFY(hub->isVisible());
    QCOMPARE(hub->entries().size(), 1);
    MessageHubEntry *question = hub->entries().first();
    QCOMPARE(question->text(), QStringLiteral("Confirm delete this page?"));
    auto *buttons = question->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    ok->click();

    QTRY_VERIFY(document->currentPage()->id() != oldId);
    QCOMPARE(document->pageCount(), 1);
    QCOMPARE(document->currentPage()->objects().size(), 0);
    // Peers hear of the deletion once (a page's shade also publishes its record as it goes).
    int deletions = 0;
    // One signal carries a list of records, and several signals may arrive, so the records are
    // counted and not the signals. Two signals of which one holds a "deletePage" record give 1, as
    // does a single signal with that record among others.
    for (const QList<QVariant> &arguments : qAsConst(published)) {
        for (const BProperties &record : arguments.first().value<BPropertiesList>()) {
            if (record.contains(QStringLiteral("deletePage")))
                ++deletions;
        }
    }
    QCOMPARE(deletions, 1);
    // QUndoStack::index() is the position of the next command to redo, so the last one done stands
    // just before it: with an index of 2, its text is text(1).
    QCOMPARE(document->undoStack()->text(document->undoStack()->index() - 1),
             QStringLiteral("Removing a page"));

    click(bar->item(QStringLiteral("Undo")));
    QTRY_COMPARE(document->currentPage()->id(), oldId);
    QCOMPARE(document->pageCount(), 1);
    QCOMPARE(document->currentPage()->objects().size(), 1);
}

void TestMainWindowClassicMenu::blockedPaintingLeavesTheRoamToolOnTheBar()
{
    ClassicMenu *bar = m_window->classicBar();
    // A drawing tool is set first, so that both changes can be seen: blocking swaps it for Roam,
    // and unblocking gives this very tool back.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    m_window->onBlockPaintingUiChanged(true);
    QVERIFY(bar->isUiBlocked());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_CRUISE);
    QVERIFY(bar->item(QStringLiteral("Roam"))->isChecked());
    click(bar->item(QStringLiteral("Pens")));
    // That something does not happen cannot be polled for: a QTRY check would pass at once, before
    // the row had a chance to open. The short fixed wait gives it that chance.
    QTest::qWait(20);
    QVERIFY(!bar->panel(ClassicMenu::PensPanel)->isVisible());

    // Also needed by the tests that follow, since the bar's pens do not open while painting is
    // blocked.
    m_window->onBlockPaintingUiChanged(false);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(bar->item(QStringLiteral("Pens"))->isChecked());
}

void TestMainWindowClassicMenu::pagesItemFollowsAPageAddedFromTheBar()
{
    ClassicMenu *bar = m_window->classicBar();
    BDocument *document = m_window->documents()->document();
    auto *number = bar->item(QStringLiteral("Pages"))
                           ->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    // Relies on the deletion test having ended with one page. With that, pages is 1 and the label
    // must go from 1 to 2.
    QCOMPARE(number->text(), QStringLiteral("1"));
    const int pages = document->pageCount();
    click(bar->item(QStringLiteral("New Page")));
    QTRY_COMPARE(document->pageCount(), pages + 1);
    QTRY_COMPARE(number->text(), QString::number(pages + 1));
    QVERIFY(bar->item(QStringLiteral("Undo"))->isEnabled());
}

void TestMainWindowClassicMenu::sidePanelsOpenInsideTheWindow()
{
    // The pages stand along the window's right edge, the resource bank along its left, in
    // the window's own coordinates wherever the window is, both below the bar.
    ClassicMenu *bar = m_window->classicBar();
    // With the bar at y 0, its height is also the y of the first pixel row below it, which is what
    // both panels are compared with.
    QCOMPARE(bar->y(), 0);
    PagesDialog *pages = m_window->touchMenu()->pagesDialog();
    click(bar->item(QStringLiteral("Pages")));
    QTRY_VERIFY(pages->isVisible());
    // QRect::right() is x + width - 1, so a panel flush with the edge of a window 1000 wide has
    // its right at 999. The same holds for bottom() further down.
    QCOMPARE(pages->geometry().right(), m_window->width() - 1);
    QCOMPARE(pages->y(), bar->height());
    pages->hide();

    // At this width "Resource Bank" has no place on the bar and is visible, hence clickable, only
    // while the "More..." row is open.
    click(bar->item(QStringLiteral("More...")));
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    click(bar->item(QStringLiteral("Resource Bank")));
    ResourceBankDialog *bank = m_window->touchMenu()->resourceBankDialog();
    QTRY_VERIFY(bank->isVisible());
    QCOMPARE(bank->pos(), QPoint(0, bar->height()));
    QCOMPARE(bank->geometry().bottom(), m_window->height() - 1);
    QTRY_COMPARE(bank->width(), 706);
    QVERIFY(bar->item(QStringLiteral("Resource Bank"))->isChecked());
}

// A line style picked in the Line row must not carry over to the pens, and must still be there
// when Line is chosen again. The test picks the dashed line, draws a polyline with "Point to
// Point", then returns to Line and draws once more.
void TestMainWindowClassicMenu::penAfterADashedLineDrawsSolid()
{
    // The resource bank opened before would cover the board's left part.
    m_window->touchMenu()->resourceBankDialog()->hide();
    // Line stands on the bar from 1100 pixels on.
    m_window->resize(1100, kHeight);
    // Line moves onto the bar only when the bar itself has taken the new width, so the bar is
    // waited for and not the window.
    QTRY_COMPARE(m_window->classicBar()->width(), 1100);
    BPage *page = m_window->documents()->document()->currentPage();
    CustomWidget *dashed = openRowItem(QStringLiteral("Line"), ClassicMenu::LinePanel, "type", 1);
    QVERIFY(dashed);
    click(dashed);
    QCOMPARE(ToolSelection::instance()->currentParams().penStyle, int(Qt::DashLine));

    CustomWidget *pointToPoint = openRowItem(QStringLiteral("Pens"), ClassicMenu::PensPanel, "name",
                                             QStringLiteral("Point to Point"));
    QVERIFY(pointToPoint);
    click(pointToPoint);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_POINT2POINT);
    // Earlier tests may have left objects on the page, so the counts are taken relative to this
    // one.
    const int before = page->objects().size();
    // Three points, then the first point again, where the OK picture stands.
    for (const QPointF &point :
         {QPointF(200, 200), QPointF(400, 220), QPointF(300, 380), QPointF(202, 202)})
        pressAt(point);
    // The last press, at (202, 202), is under 3 units from the first at (200, 200), so it closes
    // the figure and adds no fourth corner. Only then does the page gain its one object.
    QTRY_COMPARE(page->objects().size(), before + 1);
    auto *polyline = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(polyline);
    // The polyline belongs to the same group as the lines, which is what makes the solid style
    // worth checking: sharing the group must not mean sharing the dashes.
    QCOMPARE(polyline->objectTypeGroup(), ToolSelection::T_LINE);
    QCOMPARE(polyline->pen().style(), Qt::SolidLine);

    // The Line item brings the dashed line back, and it draws dashed.
    click(m_window->classicBar()->item(QStringLiteral("Line")));
    QTRY_VERIFY(m_window->classicBar()->panel(ClassicMenu::LinePanel)->isVisible());
    // Opening the row was enough to bring the dashed tool back; nothing is picked in it. It is
    // hidden so that it does not lie over the stroke's path.
    m_window->classicBar()->panel(ClassicMenu::LinePanel)->hide();
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_LINE_DOT);
    drawStroke();
    QTRY_COMPARE(page->objects().size(), before + 2);
    auto *line = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(line);
    QCOMPARE(line->pen().style(), Qt::DashLine);
    m_window->resize(kWidth, kHeight);
    QTRY_COMPARE(m_window->classicBar()->width(), kWidth);
}

// Going to desktop mode and back resizes the window, and the bar lays its items out again. The
// "More..." row found afterwards is compared with that of a new bar of the same width, so no list
// of expected items or positions has to be kept here.
void TestMainWindowClassicMenu::moreRowAfterDesktopModeMatchesAFreshBar()
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    click(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    click(bar->item(QStringLiteral("Desktop Mode")));
    QTRY_VERIFY(m_window->isDesktopModeShown());
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QVERIFY(menu && menu->isVisible());
    MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    // The window comes back at the screen's size; the teacher makes it 1000 wide again.
    m_window->showNormal();
    m_window->resize(kWidth, kHeight);
    QTRY_COMPARE(m_window->size(), QSize(kWidth, kHeight));
    QTRY_COMPARE(bar->width(), kWidth);

    // Lists what the "More..." row shows, as "name at x,y". Items that stand on the bar have
    // another parent and are left out, so comparing two lists checks which items overflowed, their
    // order and their places at once.
    auto rowOf = [](ClassicMenu *owner) {
        QStringList row;
        for (CustomWidget *item : owner->items()) {
            if (item->parentWidget() == owner->moreContent() && item->isVisible())
                row << QStringLiteral("%1 at %2,%3")
                                .arg(item->property("name").toString())
                                .arg(item->x())
                                .arg(item->y());
        }
        return row;
    };
    click(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    // Read before the second window is shown, because this row may close when that window takes
    // the focus.
    const QStringList shown = rowOf(bar);
    const QRect shownGeometry = bar->moreDialog()->geometry();

    // A bar made now at the same width is what the teacher should find.
    QWidget host;
    host.resize(bar->width(), m_window->height());
    auto *fresh = new ClassicMenu(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kConditionDeadlineMs));
    fresh->updateMenu();
    // Its items take their places once the layout has run.
    QTRY_VERIFY(fresh->item(QStringLiteral("More..."))->isVisible()
                && fresh->item(QStringLiteral("More..."))->x() > 0);
    MainWindowRig::clickThroughWindow(fresh->item(QStringLiteral("More...")));
    QTRY_VERIFY(fresh->moreDialog()->isVisible());

    const QStringList expected = rowOf(fresh);
    const QRect expectedGeometry = fresh->moreDialog()->geometry();
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shown, expected);
    QCOMPARE(shownGeometry, expectedGeometry);
    // The host owns the bar as its child; deleting the bar first takes it off the host's list of
    // children, so it is not destroyed twice.
    delete fresh;
    host.hide();
    // The first click may only close what the other bar's focus left behind.
    for (int attempt = 0; attempt < 2 && !bar->moreDialog()->isVisible(); ++attempt) {
        click(more);
        QTest::qWaitFor([bar]() { return bar->moreDialog()->isVisible(); }, 500);
    }
    QVERIFY(bar->moreDialog()->isVisible());

    // The first item with a row of its own opens that row beside itself.
    CustomWidget *shape = bar->item(QStringLiteral("Shape"));
    QVERIFY(shape->parentWidget() == bar->moreContent());
    click(shape);
    CustomWidget *row = bar->panel(ClassicMenu::ShapePanel);
    QTRY_VERIFY(row->isVisible());
    // The item and its row have different parents, so both rectangles are brought into window
    // coordinates before they are compared.
    const QRect item(shape->mapTo(m_window.get(), QPoint(0, 0)), shape->size());
    const QRect opened(row->mapTo(m_window.get(), QPoint(0, 0)), row->size());
    // The row must start below the item with a gap under 20 pixels, and the two must share some
    // part of their width. With the item's bottom at 130, a row starting at 140 passes and one at
    // 150 fails.
    QVERIFY2(opened.top() > item.bottom() && opened.top() - item.bottom() < 20
                     && opened.left() <= item.right() && opened.right() >= item.left(),
             qPrintable(QStringLiteral("item %1, %2; row %3, %4")
                                .arg(item.x())
                                .arg(item.bottom())
                                .arg(opened.x())
                                .arg(opened.top())));
    row->hide();
}

// The test runs once for each row, with a fresh window state not restored in between. The two
// entries take different paths: the colour goes through a modal dialog, clearing does not.
void TestMainWindowClassicMenu::insertGoesDarkOnceABackgroundIsChosen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("colour") << QStringLiteral("Background Colour");
    QTest::newRow("clear") << QStringLiteral("Clear Background");
}

// "Insert" is lit while its row is open; once a background is chosen the bar lights the tool in
// hand again.
void TestMainWindowClassicMenu::insertGoesDarkOnceABackgroundIsChosen()
{
    QFETCH(QString, entry);
    // This is the tool in hand, so "Select" is the item that has to be lit again at the end.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *insert = bar->item(QStringLiteral("Insert"));
    QVERIFY(insert);
    // The colour dialog runs modally; it is answered from inside its loop.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&answer] {
        // Null until the dialog is up, so early ticks do nothing. For the "clear" entry no colour
        // dialog appears, and the timer just ticks until it is destroyed at the end of the test.
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            answer.stop();
            dialog->setCurrentColor(Qt::yellow);
            dialog->accept();
        }
    });
    // Has to run before the click, which may not return until the dialog has been closed.
    answer.start();
    ClassicBarRig::clickRowItem(bar, QStringLiteral("Insert"), ClassicMenu::InsertPanel, entry);
    QTRY_VERIFY(!bar->panel(ClassicMenu::InsertPanel)->isVisible());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!insert->isChecked());
    CustomWidget *select = bar->item(QStringLiteral("Select"));
    QVERIFY(select && select->isChecked());
}

TAVRIN_TEST_MAIN(TestMainWindowClassicMenu)
#include "tst_mainwindow_classicmenu.moc"
