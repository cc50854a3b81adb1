/*
 * Drives one MainWindow through its board and overlay modes and its zoom commands, then reads the
 * result back from the board view, the tool selection, the documents and the settings. That window
 * is built once and shared, so init() brings it back to the board and resets the page transform
 * before every test function and data row. Pages added to the document stay there, and init() does
 * not restore the ToolSelection and Settings singletons, so a test that depends on a tool, a page
 * count or a page's zoom sets it up first.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/controls/pulloutwidget.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <memory>

// The window's modes (board, desktop overlay), the zoom commands and the view each page keeps.
class TestWindowModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void zoomStopsAtTheViewLimits_data();
    void zoomStopsAtTheViewLimits();
    void settingsZoomIsClampedForEveryPage_data();
    void settingsZoomIsClampedForEveryPage();
    void eachPageKeepsItsZoom();
    void desktopModeParksTheTool();
    void minimisingEntersDesktopMode();
    void sameDocumentModeDoesNothing();
    void blockingPaintingKeepsTheFirstTool();
    void slideShowHidesTheHandles();

private:
    void wheel(Qt::KeyboardModifiers modifiers, const QPoint &angleDelta);

    std::unique_ptr<MainWindow> m_window;
};

void TestWindowModes::initTestCase()
{
    m_window = std::make_unique<MainWindow>();
    // Large enough that the point (100, 100) used by wheel() lies inside the window.
    m_window->resize(800, 600);
}

void TestWindowModes::cleanupTestCase()
{
    // Destroys the window while the test run is still going, not later with the test object.
    m_window.reset();
}

void TestWindowModes::init()
{
    // A failed check returns from its test at once, possibly with the overlay still up; without
    // this the next test would start in desktop mode.
    if (m_window->isDesktopModeShown())
        m_window->showAppMode();
    // The wheel rows count on starting from 1.0: one step must end at 1.1 or 0.9, and an ignored
    // wheel must leave 1.0.
    m_window->resetPageTransform();
}

void TestWindowModes::wheel(Qt::KeyboardModifiers modifiers, const QPoint &angleDelta)
{
    const QPointF inside(100, 100);
    // The pixel delta stays empty, so the turn is carried by angleDelta alone, which Qt counts in
    // eighths of a degree: 120 is 15 degrees, one notch of a common wheel.
    QWheelEvent event(inside, m_window->mapToGlobal(inside.toPoint()), QPoint(), angleDelta,
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // A wheel the board leaves alone travels up to the window; a sent event does not
    // travel, so it goes to the window directly.
    QApplication::sendEvent(m_window.get(), &event);
}

void TestWindowModes::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<double>("zoom");
    QTest::newRow("ctrl up") << int(Qt::ControlModifier) << QPoint(0, 120) << 1.1;
    QTest::newRow("ctrl down") << int(Qt::ControlModifier) << QPoint(0, -120) << 0.9;
    // The vertical part is 0 here, and anything that is not a turn upwards zooms out, so 1.0
    // becomes 0.9.
    QTest::newRow("ctrl sideways counts as out")
            << int(Qt::ControlModifier) << QPoint(120, 0) << 0.9;
    // 3 eighths of a degree do not make a whole degree, so the zoom must not move.
    QTest::newRow("ctrl below one degree") << int(Qt::ControlModifier) << QPoint(0, 3) << 1.0;
    // Ctrl has to be the only modifier held; with Shift added the wheel is no zoom command.
    QTest::newRow("ctrl shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(0, 120)
                                << 1.0;
    QTest::newRow("no modifier") << int(Qt::NoModifier) << QPoint(0, 120) << 1.0;
}

void TestWindowModes::ctrlWheelZooms()
{
    QFETCH(int, modifiers);
    QFETCH(QPoint, angleDelta);
    QFETCH(double, zoom);
    wheel(Qt::KeyboardModifiers(modifiers), angleDelta);
    // The comparison is relative, which absorbs the rounding of steps of 0.1; it would not work
    // against an expected 0, but no zoom here goes below 0.5.
    QVERIFY(qFuzzyCompare(m_window->boardView()->zoom(), zoom));
}

void TestWindowModes::zoomStopsAtTheViewLimits_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("zoom");
    QTest::newRow("in below the top") << 9.8 << true << 9.9;
    // A step that would pass the limit is dropped, not shortened: 9.95 + 0.1 is above 10, so the
    // view stays at 9.95 and does not go to 10.
    QTest::newRow("in past the top") << 9.95 << true << 9.95;
    QTest::newRow("out above the bottom") << 0.7 << false << 0.6;
    // The same at the lower end: 0.55 - 0.1 would fall below 0.5, so nothing changes.
    QTest::newRow("out past the bottom") << 0.55 << false << 0.55;
}

void TestWindowModes::zoomStopsAtTheViewLimits()
{
    QFETCH(double, start);
    QFETCH(bool, in);
    QFETCH(double, zoom);
    m_window->setViewScale(start);
    if (in)
        m_window->zoomIn();
    else
        m_window->zoomOut();
    QVERIFY(qFuzzyCompare(m_window->boardView()->zoom(), zoom));
}

// Unlike a zoom step, a zoom asked for through the settings is moved to the nearest limit: 25
// becomes 10 and 0.1 becomes 0.5.
void TestWindowModes::settingsZoomIsClampedForEveryPage_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("applied");
    QTest::newRow("inside") << 2.0 << 2.0;
    QTest::newRow("too large") << 25.0 << 10.0;
    QTest::newRow("too small") << 0.1 << 0.5;
}

void TestWindowModes::settingsZoomIsClampedForEveryPage()
{
    QFETCH(double, requested);
    QFETCH(double, applied);
    BDocument *document = m_window->documents()->document();
    // Adds only the pages still lacking, since the shared document keeps those of earlier tests.
    // More than one page is needed to show that the zoom reaches pages other than the current one.
    while (document->pageCount() < 3)
        document->addPage(QString(), QString());
    // The checks follow without an event loop in between, so the window has to apply the zoom to
    // all pages before this emit returns.
    emit Settings::instance()->sceneZoomFactoryChanged(requested);
    for (BPage *page : document->pages())
        QVERIFY(qFuzzyCompare(page->viewTransform().m11(), applied));
    // The view has a transform of its own, which must agree with the one stored in the current
    // page.
    QVERIFY(qFuzzyCompare(m_window->boardView()->transform().m11(), applied));
}

void TestWindowModes::eachPageKeepsItsZoom()
{
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < 2)
        document->addPage(QString(), QString());
    document->setCurrentPage(0);
    // Both pages get a known zoom first, because an earlier test may have left another scale on
    // them.
    m_window->setViewScale(1.0);
    document->setCurrentPage(1);
    m_window->setViewScale(1.0);
    m_window->zoomIn();
    m_window->zoomIn();
    // Steps add 0.1 and do not multiply: 1.0, 1.1, 1.2. Multiplying by 1.1 twice would give 1.21
    // and fail.
    QVERIFY(qFuzzyCompare(m_window->boardView()->zoom(), 1.2));

    document->setCurrentPage(0);
    QVERIFY(qFuzzyCompare(m_window->boardView()->zoom(), 1.0));
    document->setCurrentPage(1);
    QVERIFY(qFuzzyCompare(m_window->boardView()->zoom(), 1.2));
}

void TestWindowModes::desktopModeParksTheTool()
{
    ToolSelection *tools = ToolSelection::instance();
    // A tool the touch bar chooses by itself when it shows again (a pen would come back as
    // the pen dialog's own choice).
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    // An unusual width and colour, so that the checks at the end can tell the restored parameters
    // from any the program picks itself.
    ToolSelection::ToolParams params;
    params.width = 17;
    params.strokeColor = QColor(Qt::darkGreen);
    tools->setCurrentParams(params, false);

    m_window->showDesktopMode();
    QVERIFY(m_window->isDesktopModeShown());
    QCOMPARE(tools->currentTool(), ToolSelection::T_NONE);
    QVERIFY(Settings::instance()->desktopModeActive);
    GraphicsView *overlay = m_window->desktopBoardView();
    QVERIFY(overlay);
    QCOMPARE(overlay->objectName(), QStringLiteral("desktopView"));
    QVERIFY(overlay->isVisible());
    QVERIFY(overlay->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(overlay->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(m_window->documents()->currentDocumentKind(), int(BDocument::DesktopDocument));
    QCOMPARE(Settings::instance()->currentDocumentMode, int(BDocument::DesktopDocument));

    // Asking again while the overlay is up must not lose the board's tool.
    m_window->showDesktopMode();

    m_window->showAppMode();
    QVERIFY(!m_window->isDesktopModeShown());
    // The overlay is used through the pointer fetched earlier, so leaving desktop mode must hide
    // the view and not delete it.
    QVERIFY(!overlay->isVisible());
    // Had the second showDesktopMode() stored the current tool again, it would have stored T_NONE
    // over T_SELECTION, and that would come back here.
    QCOMPARE(tools->currentTool(), ToolSelection::T_SELECTION);
    QCOMPARE(tools->currentParams().width, 17);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::darkGreen));
    QCOMPARE(m_window->documents()->currentDocumentKind(), int(BDocument::BoardDocument));
    QVERIFY(!Settings::instance()->desktopModeActive);
}

void TestWindowModes::minimisingEntersDesktopMode()
{
    // The window has to be really on the screen before it can be minimised.
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    m_window->showMinimized();
    // Checked without waiting: the switch to the overlay happens within showMinimized().
    QVERIFY(m_window->isDesktopModeShown());
    QVERIFY(m_window->desktopBoardView()->isVisible());

    m_window->showAppMode();
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->isVisible());
    m_window->hide();
}

// The signal serves as the sign of a real change. init() leaves the window on the board, so asking
// for the board gives none, and the way to the desktop and back gives one each.
void TestWindowModes::sameDocumentModeDoesNothing()
{
    QSignalSpy done(m_window.get(), &MainWindow::doneProcessingIncomingMessage);
    m_window->changeMode(BDocument::BoardDocument);
    QCOMPARE(done.count(), 0);
    m_window->changeMode(BDocument::DesktopDocument);
    QCOMPARE(done.count(), 1);
    m_window->changeMode(BDocument::BoardDocument);
    QCOMPARE(done.count(), 2);
}

void TestWindowModes::blockingPaintingKeepsTheFirstTool()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    m_window->onBlockPaintingUiChanged(true);
    // The blocked touch bar leaves the board in the scroll tool, so it can still be moved.
    QCOMPARE(tools->currentTool(), ToolSelection::T_CRUISE);
    QVERIFY(Settings::instance()->paintingUiBlocked);
    // The tool is T_CRUISE by now. Storing it on this repeated block would lose the pen, and
    // counting blocks would make the single unblock below too few.
    m_window->onBlockPaintingUiChanged(true);
    m_window->onBlockPaintingUiChanged(false);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(!Settings::instance()->paintingUiBlocked);

    // A second unblock has nothing to give back.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    m_window->onBlockPaintingUiChanged(false);
    QCOMPARE(tools->currentTool(), ToolSelection::T_SELECTION);
}

void TestWindowModes::slideShowHidesTheHandles()
{
    QCOMPARE(m_window->handles().size(), 3);
    m_window->toggleMenuVisibility(false);
    // isHidden() tells whether the handle itself was hidden. isVisible() would also be false
    // merely because the window is not shown, and so prove nothing here.
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(handle->isHidden());
    m_window->toggleMenuVisibility(true);
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(!handle->isHidden());
}

TAVRIN_TEST_MAIN(TestWindowModes)
#include "tst_windowmodes.moc"
