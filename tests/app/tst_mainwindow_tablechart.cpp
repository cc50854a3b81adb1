// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "objects/controlicon.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "objects/tablecellselector.h"
#include "objects/tableconfig.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionpresentationtools.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customspinbox.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <memory>

// Tables and charts reached as a teacher reaches them: from the classic bar's "Insert" row and
// from the touch bar's lesson-tools pop-up, each through its dialog onto the page; a chart
// through a save and an open; and a merge of cells started from a cell's menu and left again.
class TestMainWindowTableChart : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, also after one that stopped at a failed check,
    // so no window or classic setting carries over to the next.
    void cleanup();

    void classicInsertTable();
    void classicInsertChart();
    void touchTilesOpenTheSameDialogs();
    void mergeFrameLeavesByItsCancelIcon();

private:
    // Applies the settings for the chosen interface before the window is opened, and returns false
    // when the window could not be opened.
    bool openWindow(bool classic);
    // Looks only at the current page. The pointers are borrowed from it, and the list is empty
    // when nothing matches, so callers wait for a size of 1 before taking the first.
    QList<BObject *> objectsOfType(int type) const;
    // Opens a row of the classic bar's "Insert" row by its item name.
    void clickInsertItem(const QString &name);
    // Pulls out the lesson-tools pop-up and clicks a tile of its Presentation Tools page.
    void clickPresentationTile(const QString &caption);
    // The size dialog is open: checks it shows 3 and 3 and presses its button.
    void makeTableFromTheDialog();
    // The chart editor is open: types the row (A, 3) and presses Apply.
    void makeChartFromTheEditor();
    // The argument is the undo count read before the dialog was opened; the check expects exactly
    // one step more.
    void checkNewTable(int undoStepsBefore);

    // Filled by openWindow() and emptied by cleanup(). The helpers dereference it without a check,
    // so a test opens the window first.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTableChart::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

bool TestMainWindowTableChart::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    return MainWindowRig::open(m_window);
}

QList<BObject *> TestMainWindowTableChart::objectsOfType(int type) const
{
    QList<BObject *> found;
    for (BObject *object : m_window->documents()->document()->currentPage()->objects()) {
        if (object->objectType() == type)
            found.append(object);
    }
    return found;
}

void TestMainWindowTableChart::clickInsertItem(const QString &name)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *insert = bar->item(QStringLiteral("Insert"));
    QVERIFY(insert);
    // When the bar does not show the item, "More..." is clicked and the item has to become visible
    // before it can be clicked itself.
    if (!insert->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(insert->isVisible());
    }
    MainWindowRig::clickThroughWindow(insert);
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    QTRY_VERIFY(row->isVisible());
    // The entry is found by its object name, not by its visible text, and only once the row is
    // showing.
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(name));
}

void TestMainWindowTableChart::clickPresentationTile(const QString &caption)
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    PullOutWidget *handle = m_window->handles().at(1);
    // The handle is picked by position, so its kind is checked: a changed order fails here instead
    // of pulling out another panel.
    QCOMPARE(handle->kind(), PullOutWidget::SessionTools);
    // The panel has to start closed, or the wait for it after the drag would prove nothing. The
    // wait at the end of this method makes a second call possible.
    QVERIFY(!panel->isVisible());
    // The handle is dragged away from the edge, as a finger pulls the panel out.
    MainWindow *window = m_window.get();
    // The events go to the window rather than to the handle, so the handle's centre is mapped into
    // window coordinates.
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Six moves, at 40, 80 and so on up to 240 pixels right of the press, with the height
    // unchanged; the release comes at the last of these points.
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    // Visible alone is not enough: during the slide the buttons are still moving, and a click
    // could miss its target.
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());

    CustomWidget *pageButton = panel->menuButtons().at(2);
    QCOMPARE(pageButton->text(), QStringLiteral("Presentation\nTools"));
    MainWindowRig::click(pageButton);
    auto *page = qobject_cast<SessionPresentationTools *>(panel->currentPage());
    QVERIFY(page && page->isVisible());
    SessionItemTile *tile = nullptr;
    for (SessionItemTile *each : page->tiles()) {
        if (each->text() == caption)
            tile = each;
    }
    QVERIFY(tile);
    // Tiles below the panel's fold are scrolled to first, as a finger's drag would.
    if (auto *area = page->findChild<QScrollArea *>())
        area->ensureWidgetVisible(tile);
    // isVisible() stays true for a tile that is scrolled out of view, while the visible region is
    // empty when the tile is clipped away entirely.
    QTRY_VERIFY(!tile->visibleRegion().isEmpty());
    MainWindowRig::click(tile);
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowTableChart::makeTableFromTheDialog()
{
    TableConfig *dialog = ViewController::getInstance()->tableConfig();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The starting values matter to checkNewTable(): 3 rows by 3 columns give the 9 cells it
    // expects.
    QCOMPARE(dialog->rowsCount()->value(), 3);
    QCOMPARE(dialog->columnsCount()->value(), 3);
    MainWindowRig::clickThroughWindow(dialog->createButton());
    QTRY_VERIFY(!dialog->isVisible());
}

void TestMainWindowTableChart::checkNewTable(int undoStepsBefore)
{
    // Waits for the table to reach the page. The exact count also means the page held no table
    // before and that one press made just one.
    QTRY_COMPARE(objectsOfType(ToolSelection::T_TABLE).size(), 1);
    auto *table = dynamic_cast<Table *>(objectsOfType(ToolSelection::T_TABLE).first());
    QVERIFY(table);
    QCOMPARE(table->cells().size(), 9);
    // Three columns across 300 and three rows down 90 average 100 by 30 for a cell.
    QCOMPARE(table->tableRect(), QRect(0, 0, 300, 90));
    QVERIFY(table->isSelected());
    QVERIFY(ViewController::getInstance()->selectedObjects().contains(table));
    QUndoStack *undo = m_window->documents()->document()->undoStack();
    // Making the table has to add a single command, so from 0 steps the count goes to 1 and one
    // undo covers it.
    QCOMPARE(undo->count(), undoStepsBefore + 1);
}

void TestMainWindowTableChart::makeChartFromTheEditor()
{
    ChartConfig *editor = ViewController::getInstance()->chartConfig();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QTest::keyClicks(editor->chartEntryTitle(), QStringLiteral("A"));
    QTest::keyClicks(editor->chartEntryValue(), QStringLiteral("3"));
    QCOMPARE(editor->chartEntryTitle()->text(), QStringLiteral("A"));
    MainWindowRig::clickThroughWindow(editor->addEntryButton());
    // The entry must have become a row before the chart is created, since the chart's data is
    // compared with that one row below.
    QTRY_COMPARE(editor->chartData()->rowCount(), 1);
    MainWindowRig::clickThroughWindow(editor->createChartButton());
    QTRY_VERIFY(!editor->isVisible());
    // Counts charts only, so a table already on the page, as in the touch test, does not disturb
    // it.
    QTRY_COMPARE(objectsOfType(ToolSelection::T_CHART).size(), 1);
    auto *chart = dynamic_cast<Chart *>(objectsOfType(ToolSelection::T_CHART).first());
    QVERIFY(chart);
    QCOMPARE(chart->chartData().labels, QStringList{QStringLiteral("A")});
    QCOMPARE(chart->chartData().values, QList<double>{3});
    QVERIFY(chart->chartItem());
}

void TestMainWindowTableChart::classicInsertTable()
{
    QVERIFY(openWindow(true));
    const int steps = m_window->documents()->document()->undoStack()->count();
    clickInsertItem(QStringLiteral("Table"));
    makeTableFromTheDialog();
    checkNewTable(steps);
}

void TestMainWindowTableChart::classicInsertChart()
{
    QVERIFY(openWindow(true));
    clickInsertItem(QStringLiteral("Chart"));
    makeChartFromTheEditor();
    auto *chart = dynamic_cast<Chart *>(objectsOfType(ToolSelection::T_CHART).first());
    // The id and the data are copied out here, so nothing after the load depends on the old chart
    // pointer.
    const QString id = chart->objectId();
    const ChartData made = chart->chartData();

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.tavrin"));
    BDocumentManager *documents = m_window->documents();
    // The spy is connected before the save starts, so a signal sent during the call itself is
    // counted too. The same holds for the load.
    QSignalSpy saved(documents, &BDocumentManager::fileSaved);
    documents->save(file, BDocumentManager::TavrinFormat, QString());
    QTRY_COMPARE(saved.count(), 1);
    QSignalSpy loaded(documents, &BDocumentManager::fileLoaded);
    documents->load(file, BDocumentManager::TavrinFormat, true);
    QTRY_COMPARE(loaded.count(), 1);

    // The document and page are asked for again after the load instead of being kept from before
    // it.
    BPage *page = documents->document()->currentPage();
    auto *reopened = dynamic_cast<Chart *>(page->objectById(id));
    QVERIFY(reopened);
    const ChartData back = reopened->chartData();
    // Compares the whole encoded data, which covers whatever the encoding holds and not just the
    // label and value typed in.
    QCOMPARE(back.toBase64(), made.toBase64());
}

void TestMainWindowTableChart::touchTilesOpenTheSameDialogs()
{
    QVERIFY(openWindow(false));
    const int steps = m_window->documents()->document()->undoStack()->count();
    clickPresentationTile(QStringLiteral("Table"));
    makeTableFromTheDialog();
    checkNewTable(steps);

    clickPresentationTile(QStringLiteral("Chart"));
    makeChartFromTheEditor();
}

void TestMainWindowTableChart::mergeFrameLeavesByItsCancelIcon()
{
    QVERIFY(openWindow(false));
    clickPresentationTile(QStringLiteral("Table"));
    makeTableFromTheDialog();
    QTRY_COMPARE(objectsOfType(ToolSelection::T_TABLE).size(), 1);
    auto *table = dynamic_cast<Table *>(objectsOfType(ToolSelection::T_TABLE).first());
    QVERIFY(table && table->isSelected());
    // Index 4 is the centre of the nine cells whether they are listed by rows or by columns, as 4
    // = 1 * 3 + 1.
    TableCell *cell = table->cells().at(4);
    const QPointF middle = table->mapToScene(cell->rect().center());

    // The cell's menu runs modally: its "Merge" entry is clicked as a person clicks it.
    bool merged = false;
    QStringList otherMenus;
    // Declared after the two variables its handler writes to, so on an early return the timer is
    // destroyed before them and cannot fire into dead locals.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    connect(timer.get(), &QTimer::timeout, this, [&timer, &merged, &otherMenus] {
        QWidget *popup = QApplication::activePopupWidget();
        auto *menu = qobject_cast<QMenu *>(popup);
        // With no pop-up open yet, this tick does nothing and the next one, 20 ms later, looks
        // again.
        if (!menu) {
            // Any other pop-up is not the cell's menu: it is closed and named in the failure.
            if (popup) {
                otherMenus.append(QString::fromLatin1(popup->metaObject()->className()));
                popup->close();
            }
            return;
        }
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Merge")) {
                // Stopped before the click, so that a tick arriving while the click is handled
                // cannot click a second time. The flag records only that the entry was found;
                // isMerging() shows the effect.
                timer->stop();
                merged = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // A menu without the entry is closed, so its modal loop can end. The timer runs on and can
        // still catch a later menu.
        otherMenus.append(QString::fromLatin1(menu->metaObject()->className()));
        menu->close();
    });
    // Has to run before the press: the modal menu may keep that call from returning, and then only
    // the timer's handler can act.
    timer->start();
    MainWindowRig::pressOnBoard(m_window.get(), middle, Qt::RightButton);
    QTRY_VERIFY2(merged, qPrintable(otherMenus.join(QLatin1Char(','))));
    timer.reset();
    QTRY_VERIFY(table->isMerging());
    TableCellSelector *selector = table->selector();
    QVERIFY(selector && selector->isVisible());
    QVERIFY(selector->cancelIcon()->isVisible());

    // The icon's rectangle is in its own coordinates, while pressOnBoard() is given scene points,
    // as with the cell's middle above.
    const QRectF cancel
            = selector->cancelIcon()->mapRectToScene(selector->cancelIcon()->boundingRect());
    MainWindowRig::pressOnBoard(m_window.get(), cancel.center());
    QTRY_VERIFY(!table->isMerging());
    // Asks the table again rather than using the pointer held above, which may no longer be valid
    // once the merge is left.
    QTRY_VERIFY(!table->selector());
    // Leaving by the icon must change nothing: all nine cells remain and none stays flagged.
    QCOMPARE(table->cells().size(), 9);
    QVERIFY(!table->anyCellFlagged());
}

TAVRIN_TEST_MAIN(TestMainWindowTableChart)
#include "tst_mainwindow_tablechart.moc"
