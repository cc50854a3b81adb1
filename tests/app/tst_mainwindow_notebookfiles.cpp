// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardedge.h"
#include "notebook/boardinboardview.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QWindow>

#include <memory>

// The board-in-board notebook on the real main window: slid in from the classic bar's Others
// row and from the touch panel's tile, written on, saved as a ".notes" file through Qt's file
// dialog and read back with its open button.
class TestMainWindowNotebookFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void classicRowOpensItAndItsNotesTravelThroughAFile();
    void touchTileOpensItAndHidesThePanel();
    void anchorTakesTheBoardBack();
    void opensReadyToDrawAndSavesTheDrawing_data();
    void opensReadyToDrawAndSavesTheDrawing();

private:
    // Gives the notebook once it is visible and at rest, or null if there is none or it does not
    // settle in time. Callers check for null before using it.
    BoardInBoard *shownNotebook() const;
    // Save, Clear and Open on the notebook's bar, the file chosen in the dialogs each time.
    void saveClearAndOpen(BoardInBoard *panel, const QString &file);

    // There is no init() here: each test opens the window itself, because the interface has to be
    // chosen in the settings beforehand.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowNotebookFiles::initTestCase()
{
    // Makes Qt show its own dialogs, whose widgets live in this process where the test can reach
    // them. It holds for the whole process, so once before the first test is enough.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// Qt Test calls this after a failed test as well, so neither the window nor the classic setting
// reaches the next one.
void TestMainWindowNotebookFiles::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

BoardInBoard *TestMainWindowNotebookFiles::shownNotebook() const
{
    // Only being shown and coming to rest are waited for. The panel itself must already exist as a
    // child of the window when this is called.
    BoardInBoard *panel = m_window->findChild<BoardInBoard *>();
    // Waiting for the slide to end matters because callers turn points on the panel into window or
    // screen positions, which would be out of date while it still moves.
    if (!panel
        || !QTest::qWaitFor([panel] { return panel->isVisible() && !panel->isAnimating(); },
                            kConditionDeadlineMs))
        return nullptr;
    return panel;
}

// Expects exactly one object on the sheet. The sheet is emptied between saving and opening, so the
// object counted at the end can only come from the file.
void TestMainWindowNotebookFiles::saveClearAndOpen(BoardInBoard *panel, const QString &file)
{
    BoardInBoardView *view = panel->view();
    // The answer is arranged before the click, as the click is what brings up the dialog.
    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("saveNotebook")));
    // A file that does not exist has size 0, so this waits for it to appear as well as to be
    // filled. A new QFileInfo on each try avoids a remembered size.
    QTRY_VERIFY(QFileInfo(file).size() > 16);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("clear")));
    QTRY_VERIFY(view->objects().isEmpty());
    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("open")));
    QTRY_COMPARE(view->objects().size(), 1);
}

void TestMainWindowNotebookFiles::classicRowOpensItAndItsNotesTravelThroughAFile()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    BoardInBoard *panel = shownNotebook();
    QVERIFY(panel);
    BoardInBoardView *view = panel->view();
    QVERIFY(view->objects().isEmpty());

    // A stroke with the notebook's pen.
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("pen")));
    QWidget *surface = view->viewport();
    // Hands the event straight to the sheet's viewport and returns when it has been handled.
    // Whether the sheet would also be the widget under the pointer is left to
    // opensReadyToDrawAndSavesTheDrawing().
    const auto send = [surface](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons,
                                Qt::MouseButton button) {
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    // The stroke runs evenly across the middle: it starts 60 left and 20 above, and ten steps of
    // (12, 4) bring it 60 right and 20 below, where the button is released.
    const QPoint from = surface->rect().center() - QPoint(60, 20);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, from + QPoint(12 * step, 4 * step), Qt::LeftButton, Qt::NoButton);
    // On a release the buttons still held are none, while the button that caused the event is the
    // left one.
    send(QEvent::MouseButtonRelease, from + QPoint(120, 40), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(view->objects().size(), 1);

    saveClearAndOpen(panel,
                     TestEnvironment::current()->tempBase() + QStringLiteral("/lesson.notes"));
}

void TestMainWindowNotebookFiles::touchTileOpensItAndHidesThePanel()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    QVERIFY(page);
    // The tile's caption has a small "in", unlike the row of the classic bar.
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Board in Board"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QVERIFY(shownNotebook());
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

// An anchor placed in the notebook remembers the board's page and place; double-clicked with
// the notebook's Select tool it takes the board back there.
void TestMainWindowNotebookFiles::anchorTakesTheBoardBack()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    BDocument *document = m_window->documents()->document();
    // The board must have a second page to turn to. Page indexes count from 0, so the anchor is
    // placed on page 0 and the board later leaves for page 1.
    while (document->pageCount() < 2)
        document->addPage(QString(), QStringLiteral("Default"));
    ViewController *controller = ViewController::getInstance();
    controller->setCurrentPageTo(0);
    GraphicsView *board = m_window->boardView();
    // The board is brought to a known place before the anchor is set, since the anchor records
    // where the board is at that time.
    controller->moveViewToPos(QPointF(240, 160));
    const auto boardTopLeft = [board]() { return board->mapToScene(QPoint(0, 0)); };
    QTRY_COMPARE(boardTopLeft(), QPointF(240, 160));

    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    BoardInBoard *panel = shownNotebook();
    QVERIFY(panel);
    BoardInBoardView *view = panel->view();
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("anchor")));
    QWidget *surface = view->viewport();
    const auto send = [surface](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons,
                                Qt::MouseButton button) {
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    const QPoint tap = surface->rect().center();
    send(QEvent::MouseButtonPress, tap, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, tap, Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(view->objects().size(), 1);
    BObject *anchor = view->objects().first();
    const QString link = anchor->hyperlink();
    QVERIFY2(link.startsWith(QStringLiteral("notes://")), qPrintable(link));
    QVERIFY2(link.contains(QStringLiteral("_0@")), qPrintable(link));
    const QStringList position
            = link.mid(8).section(QLatin1Char('_'), 0, 0).split(QLatin1Char('x'));
    QCOMPARE(position.size(), 2);
    // The way back is measured against what the link holds, not against the position asked for
    // above.
    const QPointF recorded(position.at(0).toDouble(), position.at(1).toDouble());

    // The board turned to page 2 and scrolled elsewhere.
    controller->setCurrentPageTo(1);
    // Page and place both differ from the recorded ones, so the double click has to restore both.
    // Waiting for the two changes makes sure that the return is not mistaken for the starting
    // state.
    controller->moveViewToPos(QPointF(700, 520));
    QTRY_COMPARE(document->currentPageIndex(), 1);
    QTRY_COMPARE(boardTopLeft(), QPointF(700, 520));

    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("select")));
    const QPoint onAnchor
            = view->mapFromScene(anchor->graphicsItem()->sceneBoundingRect().center());
    // The order in which Qt reports a double click: the second press arrives as the double click
    // event, between two releases.
    send(QEvent::MouseButtonPress, onAnchor, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onAnchor, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, onAnchor, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onAnchor, Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(document->currentPageIndex(), 0);
    // The view scrolls by whole pixels while the link may hold fractions, so the differences in x
    // and y may add up to just under 1. Being off by 0.4 and 0.3 passes.
    QTRY_VERIFY2(
            (boardTopLeft() - recorded).manhattanLength() < 1.0,
            qPrintable(QStringLiteral("%1,%2").arg(boardTopLeft().x()).arg(boardTopLeft().y())));
}

void TestMainWindowNotebookFiles::opensReadyToDrawAndSavesTheDrawing_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("classic Others row") << true;
    QTest::newRow("touch tile") << false;
}

// Opened, the notebook's sheet is down in front of the board: a stroke drawn through the window
// under the pointer lands on the sheet, not on the page beneath, and is what the note keeps.
void TestMainWindowNotebookFiles::opensReadyToDrawAndSavesTheDrawing()
{
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    BPage *page = m_window->documents()->document()->currentPage();
    // Counted before the notebook opens, so that a stroke falling through to the board would show
    // as one more object.
    const int onPage = page->objects().size();
    if (classic) {
        ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    } else {
        QWidget *tools = SessionToolsRig::openPage(m_window.get(), 2,
                                                   QStringLiteral("Presentation\nTools"));
        QVERIFY(tools);
        MainWindowRig::click(SessionToolsRig::tile(tools, QStringLiteral("Board in Board")));
    }
    BoardInBoard *panel = shownNotebook();
    QVERIFY(panel);
    BoardInBoardView *view = panel->view();

    // The middle of the sheet is in the window, below the bars at its top.
    QWidget *surface = view->viewport();
    // The sheet's rectangle in window coordinates, cut down to what lies inside the window. At
    // least half its height must remain, so a sheet 600 high needs 300 in sight.
    const QRect sheet(surface->mapTo(m_window.get(), QPoint(0, 0)), surface->size());
    const QRect shown = sheet.intersected(m_window->rect());
    QVERIFY2(shown.height() >= sheet.height() / 2,
             qPrintable(QStringLiteral("sheet %1 px high, %2 px in sight")
                                .arg(sheet.height())
                                .arg(shown.height())));
    // Starts from the middle of the visible part, not of the whole sheet, so the stroke begins
    // inside the window even when part of the sheet is outside.
    const QPoint from = shown.center() - QPoint(80, 30);
    QWindow *window = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + QPoint(16 * step, 6 * step));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(160, 60));
    QTRY_COMPARE(view->objects().size(), 1);
    QCOMPARE(page->objects().size(), onPage);
    const QRectF drawn = view->objects().first()->graphicsItem()->sceneBoundingRect();
    // The pointer travels 160 by 60 pixels, and the limits allow 10 less each way.
    QVERIFY2(drawn.width() >= 150 && drawn.height() >= 50,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));

    // Each row has its own file, so the wait for a saved file cannot be met by the one the other
    // row wrote.
    const QString file
            = TestEnvironment::current()->tempBase()
              + (classic ? QStringLiteral("/classic.notes") : QStringLiteral("/touch.notes"));
    saveClearAndOpen(panel, file);
    // A failed check inside saveClearAndOpen() only leaves that function. Without this test the
    // next line could ask for the first object of an empty sheet.
    if (QTest::currentTestFailed())
        return;
    // Fetched anew, because the clearing took the drawn object off the sheet and this one was read
    // from the file.
    const QRectF read = view->objects().first()->graphicsItem()->sceneBoundingRect();
    QVERIFY(qAbs(read.width() - drawn.width()) < 8 && qAbs(read.height() - drawn.height()) < 8);
}

TAVRIN_TEST_MAIN(TestMainWindowNotebookFiles)
#include "tst_mainwindow_notebookfiles.moc"
