/*
 * Drives the presentation tools page inside a real SessionToolsDialog, by clicking tiles and
 * watching the signals of the shared ToolSelection. init builds the window, gives the panel a
 * maker for the Quick Pen bar, and opens the page through the panel's menu. A click on a tool tile
 * must send one request and one hideWidgetRequest, after which the panel disappears. The Quick Pen
 * tile instead goes through the maker, whose calls are counted so that the tests can tell a reused
 * bar from a new one.
 */
#include "settings_ui/sessionpresentationtools.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"

#include <QSignalSpy>

#include <memory>

// The presentation tools page: each tile asks the tool state for its tool and closes the
// panel; the Quick Pen tile shows and hides a bar that the touch interface makes.
class TestSessionPresentationTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tileRequestsItsToolAndClosesThePanel_data();
    void tileRequestsItsToolAndClosesThePanel();
    void unknownTileOnlyClosesThePanel();
    void quickPenTileShowsHidesAndShowsTheBarWhereItWasLeft();
    void barHiddenElsewhereUnchecksTheTile();
    void hidingBeforeTheFirstUseDoesNothing();

private:
    SessionItemTile *tile(int id) const { return m_page->tile(id); }
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    // Owns the panel, which is made as its child, and with it the page and the bar. m_panel and
    // m_page are plain pointers, good only between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    SessionToolsDialog *m_panel = nullptr;
    SessionPresentationTools *m_page = nullptr;
    int m_barsMade = 0;
    QWidget *m_barWindow = nullptr;
};

void TestSessionPresentationTools::init()
{
    setInterfaceScale(1.0);
    m_barsMade = 0;
    m_barWindow = nullptr;
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 800);
    m_panel = new SessionToolsDialog(m_window.get());
    // The maker has to be set before a test clicks the Quick Pen tile. It hands back a hidden bar
    // of 60 x 400, so a bar seen later was shown by the code under test, and it records the window
    // it was given.
    m_panel->setQuickPenBarMaker([this](QWidget *window) -> CustomWidget * {
        ++m_barsMade;
        m_barWindow = window;
        auto *bar = new CustomWidget(window);
        bar->resize(60, 400);
        bar->hide();
        return bar;
    });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    m_panel->show();
    // The page is reached as a user reaches it, through the third menu button; the checks below
    // make sure that this button leads to the right page.
    click(m_panel->menuButtons().at(2));
    m_page = m_panel->findChild<SessionPresentationTools *>();
    QVERIFY(m_page);
    QVERIFY(m_page->isVisible());
}

void TestSessionPresentationTools::cleanup()
{
    m_window.reset();
}

void TestSessionPresentationTools::tileRequestsItsToolAndClosesThePanel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("request");
    // SIGNAL turns each signature into text, so one table can name signals with different
    // arguments. The ids are not a plain sequence: 15, the Quick Pen, is left to its own tests,
    // and the last four start at 991.
    const struct
    {
        int id;
        const char *caption;
        const char *request;
    } rows[] = {{0, "Magnifier", SIGNAL(showMagnifier())},
                {1, "Screen Wrap", SIGNAL(showScreenWrap())},
                {2, "Spotlight", SIGNAL(showSpotlight())},
                {3, "Screen Camera", SIGNAL(showScreenCamera())},
                {4, "Clock", SIGNAL(showClock())},
                {5, "Calendar", SIGNAL(showCalendar())},
                {6, "Timer", SIGNAL(showTimer())},
                {7, "Visualiser", SIGNAL(showPhysicalShow())},
                {8, "Page Replay", SIGNAL(showPageReplay())},
                {9, "Board in Board", SIGNAL(showBoardInBoard())},
                {10, "Screenshot", SIGNAL(showScreenshot())},
                {11, "Black Screen", SIGNAL(showBlackScreen())},
                {12, "Chart", SIGNAL(showChart())},
                {13, "Table", SIGNAL(showTable())},
                // Its place is the shade's number; it asks for Inkform all the same.
                {14, "Inkform", SIGNAL(showInkform())},
                {16, "Mandala", SIGNAL(startMandala())},
                {991, "Image Ocr", SIGNAL(showImageOcr())},
                {992, "Web View", SIGNAL(showWebView(QString))},
                {993, "Split Screen", SIGNAL(startSplitScreen())},
                {994, "Slide Show", SIGNAL(showSlideShowUi())}};
    for (const auto &row : rows)
        QTest::newRow(row.caption)
                << row.id << QString::fromLatin1(row.caption) << QByteArray(row.request);
}

void TestSessionPresentationTools::tileRequestsItsToolAndClosesThePanel()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(QByteArray, request);
    // The 20 rows of the table and the Quick Pen tile make 21.
    QCOMPARE(m_page->tiles().size(), 21);
    SessionItemTile *clicked = tile(id);
    QVERIFY(clicked);
    QCOMPARE(clicked->text(), caption);

    ToolSelection *tools = ToolSelection::instance();
    // The signal is looked up by its text at run time. A signature that matches no signal leaves
    // the spy empty, so the count of 1 below fails.
    QSignalSpy requested(tools, request.constData());
    QSignalSpy shade(tools, &ToolSelection::showShade);
    QSignalSpy closing(m_page, &SessionPresentationTools::hideWidgetRequest);
    click(clicked);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(shade.size(), 0);
    if (id == 992)
        QCOMPARE(requested.first().first().toString(), QString());
    QCOMPARE(closing.size(), 1);
    QTRY_VERIFY(!m_panel->isVisible());
}

void TestSessionPresentationTools::unknownTileOnlyClosesThePanel()
{
    SessionItemTile *magnifier = tile(0);
    // The page must go by the tile's "id" property at the time of the click: with 995, an id no
    // row uses, the magnifier tile no longer asks for the magnifier.
    magnifier->setProperty("id", 995);
    QSignalSpy magnified(ToolSelection::instance(), &ToolSelection::showMagnifier);
    QSignalSpy closing(m_page, &SessionPresentationTools::hideWidgetRequest);
    click(magnifier);
    QCOMPARE(magnified.size(), 0);
    QCOMPARE(closing.size(), 1);
    QCOMPARE(m_barsMade, 0);
}

void TestSessionPresentationTools::quickPenTileShowsHidesAndShowsTheBarWhereItWasLeft()
{
    SessionItemTile *quickPen = tile(15);
    QCOMPARE(quickPen->text(), QStringLiteral("Quick Pen"));
    QVERIFY(!m_page->quickPenBar());

    click(quickPen);
    CustomWidget *bar = m_page->quickPenBar();
    QVERIFY(bar);
    QCOMPARE(m_barsMade, 1);
    QCOMPARE(m_barWindow, m_window.get());
    // The first place of the bar: 300 in from the right edge of the 1200 wide window, and centred
    // in height, 800 / 2 - 400 / 2 = 200.
    QCOMPARE(bar->pos(), QPoint(900, 400 - 200));
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(quickPen->isChecked());
    QTRY_VERIFY(!m_panel->isVisible());

    // The teacher drags the bar elsewhere; the next click hides it, the one after brings it
    // back where it was left, without making another.
    bar->move(100, 120);
    // The first click closed the panel, so it is shown again before the tile is used.
    m_panel->show();
    click(quickPen);
    QTRY_VERIFY(!bar->isVisible());
    QVERIFY(!quickPen->isChecked());
    m_panel->show();
    click(quickPen);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->pos(), QPoint(100, 120));
    QCOMPARE(m_barsMade, 1);
}

void TestSessionPresentationTools::barHiddenElsewhereUnchecksTheTile()
{
    click(tile(15));
    CustomWidget *bar = m_page->quickPenBar();
    // The bar is fetched once, right after the click, so it must have been made by then. If it is
    // null, the check times out and the test returns before the pointer is used below.
    QTRY_VERIFY(bar && bar->isVisible());
    m_panel->hideQuickPenToolbar();
    QTRY_VERIFY(!bar->isVisible());
    QVERIFY(!tile(15)->isChecked());
}

void TestSessionPresentationTools::hidingBeforeTheFirstUseDoesNothing()
{
    m_panel->hideQuickPenToolbar();
    QVERIFY(!m_page->quickPenBar());
    QCOMPARE(m_barsMade, 0);
    QVERIFY(!tile(15)->isChecked());
}

TAVRIN_TEST_MAIN(TestSessionPresentationTools)
#include "tst_sessionpresentationtools.moc"
