// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "presentation/mandala.h"
#include "presentation/mandalasettingswidget.h"
#include "presentation/slideshowwidget.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUndoStack>

#include <memory>

// The mandala and the slide show on the real main window, opened from the touch panel's
// Presentation Tools page; the show is stepped and stopped with the pointer on the board.
class TestMainWindowSlideShow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mandalaTileTakesOverThePageAndCloseGivesItBack();
    void mandalaStrokesShowOnTheBoardAfterApply();
    void slideShowRunsStepsAndStops();
    void showWithoutAPageThatStaysStartsNothing_data();
    void showWithoutAPageThatStaysStartsNothing();
    void fingerAndEscStopTheShow();

private:
    QWidget *openTile(const QString &tile);
    // Opens the set-up from the tile and starts a show of the given delay on every page.
    void startShow(const QString &delay);
    // One finger on the board: pressed, moved by the offset, held, and lifted there.
    void finger(const QPointF &scenePoint, const QPointF &moveBy, int holdMs);
    // The menus and handles are back as the show found them, on the first page.
    void verifyStopped();
    int toastsSaying(const QString &text) const;
    BDocument *document() const { return m_window->documents()->document(); }

    std::unique_ptr<MainWindow> m_window;
    QTouchDevice *m_device = nullptr;
};

void TestMainWindowSlideShow::init()
{
    if (!m_device)
        m_device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSlideShow::cleanup()
{
    m_window.reset();
}

QWidget *TestMainWindowSlideShow::openTile(const QString &caption)
{
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    if (!page)
        return nullptr;
    SessionItemTile *tile = SessionToolsRig::tile(page, caption);
    if (tile)
        MainWindowRig::click(tile);
    return tile;
}

void TestMainWindowSlideShow::mandalaTileTakesOverThePageAndCloseGivesItBack()
{
    BPage *page = document()->currentPage();
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath path(QPointF(100, 100));
    path.lineTo(300, 200);
    stroke->finishDrawing();
    stroke->setPath(path, false);
    ViewController::getInstance()->addToCurrentPage(stroke, false);
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);

    QVERIFY(openTile(QStringLiteral("Mandala")));
    Mandala *mandala = ViewController::getInstance()->mandala();
    QTRY_VERIFY(mandala && mandala->isVisible());
    QCOMPARE(tools->currentTool(), ToolSelection::T_MANDALA);
    QVERIFY(!stroke->graphicsItem()->isVisible());

    // The settings button opens the pen window.
    GraphicsView *view = m_window->boardView();
    MainWindowRig::pressOnBoard(m_window.get(),
                                mandala->mapToScene(mandala->settingsButtonRect().center()));
    MandalaSettingsWidget *settings = nullptr;
    QTRY_VERIFY((settings = m_window->findChild<MandalaSettingsWidget *>())
                && settings->isVisible());
    auto *header = settings->findChild<CustomDialogHeader *>();
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Mandala Pen"));
    settings->hide();

    MainWindowRig::pressOnBoard(m_window.get(),
                                mandala->mapToScene(mandala->closeButtonRect().center()));
    QTRY_VERIFY(!mandala->isVisible());
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(stroke->graphicsItem()->isVisible());
    QVERIFY(view->isVisible());
}

// Strokes drawn on the mandala and kept with its apply button are on the board at once, drawn
// where the pen went, not only in the document.
void TestMainWindowSlideShow::mandalaStrokesShowOnTheBoardAfterApply()
{
    QVERIFY(openTile(QStringLiteral("Mandala")));
    Mandala *mandala = ViewController::getInstance()->mandala();
    QTRY_VERIFY(mandala && mandala->isVisible());

    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    const auto inWindow = [&](const QPointF &scenePoint) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
    };
    const QPointF from = mandala->mapToScene(mandala->boundingRect().center() + QPointF(40, -160));
    const QPointF to = from + QPointF(120, 60);
    QCursor::setPos(m_window->mapToGlobal(inWindow(from)));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, inWindow(from));
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(surface, inWindow(from + (to - from) * i / 12.0));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, inWindow(to));
    QVERIFY(mandala->hasStrokes());

    BPage *page = document()->currentPage();
    MainWindowRig::pressOnBoard(m_window.get(),
                                mandala->mapToScene(mandala->applyButtonRect().center()));
    QTRY_VERIFY(!mandala->isVisible());
    QTRY_COMPARE(page->objects().size(), 1);

    // Along the drawn line the board shows ink, not the page's white.
    const auto inkOnLine = [&]() {
        const QImage shown = view->viewport()->grab().toImage();
        int inked = 0;
        for (int i = 2; i <= 10; ++i) {
            const QPoint at = view->mapFromScene(from + (to - from) * i / 12.0);
            const QColor colour = shown.pixelColor(at);
            inked += colour.lightness() < 200 ? 1 : 0;
        }
        return inked;
    };
    QTRY_VERIFY2(inkOnLine() >= 7, qPrintable(QString::number(inkOnLine())));
}

void TestMainWindowSlideShow::slideShowRunsStepsAndStops()
{
    while (document()->pageCount() < 3)
        document()->addPage(QString(), QStringLiteral("Default"));
    document()->setCurrentPage(0);
    const int undoSteps = document()->undoStack()->count();
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);

    QVERIFY(openTile(QStringLiteral("Slide Show")));
    SlideShowWidget *setup = nullptr;
    QTRY_VERIFY((setup = m_window->findChild<SlideShowWidget *>()) && setup->isVisible());
    auto *setupHeader = setup->findChild<CustomDialogHeader *>();
    QVERIFY(setupHeader);
    QCOMPARE(setupHeader->title(), QStringLiteral("Slide Show"));
    auto *table = setup->findChild<QTableWidget *>(QStringLiteral("pageDelay"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    // A second on the first and the last page; the second page stays a minute, so that only a
    // click turns it.
    const QStringList delays{QStringLiteral("1"), QStringLiteral("60"), QStringLiteral("1")};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table->item(row, 0)->text(), QStringLiteral("Page %1").arg(row + 1));
        table->item(row, 1)->setText(delays.at(row));
    }
    // Every page the show turns to, in order, with when it came: a busy machine delivers the
    // turns late, never out of order nor before their time.
    QList<int> seen{document()->currentPageIndex()};
    QList<qint64> times{0};
    QElapsedTimer clock;
    clock.start();
    BDocument *shown = document();
    const QMetaObject::Connection recording = connect(shown, &BDocument::pageChanged, this, [&]() {
        if (seen.last() != shown->currentPageIndex()) {
            seen.append(shown->currentPageIndex());
            times.append(clock.elapsed());
        }
    });
    const auto stopRecording = qScopeGuard([&]() { disconnect(recording); });
    const auto waited = [&](int turn) { return times.at(turn) - times.at(turn - 1); };
    // What was seen, for a failure's message.
    const auto turnsSeen = [&]() {
        QStringList turns;
        for (int turn = 0; turn < seen.size(); ++turn)
            turns << QStringLiteral("%1 at %2 ms").arg(seen.at(turn)).arg(times.at(turn));
        return turns.join(QStringLiteral(", "));
    };
    QWidget *bar = m_window->touchMenu();
    QVERIFY(bar->isVisible());
    MainWindowRig::click(setup->findChild<QPushButton *>(QStringLiteral("pB_Start")));

    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SLIDESHOW);
    QVERIFY(!document()->isUndoRecording());
    QVERIFY(!bar->isVisible());
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(!handle->isVisible());
    // Page 1 for a second, then page 2, which only a click leaves.
    // The turns are checked once they have come: a busy machine may deliver several between
    // two looks.
    QTRY_VERIFY(seen.size() >= 2);
    QVERIFY2(seen == (QList<int>{0, 1}), qPrintable(turnsSeen()));
    // (Counted from before the start: a coarse timer may fire a twentieth early.)
    QVERIFY2(waited(1) >= 950, qPrintable(QString::number(waited(1))));
    // A left click goes on at once, and is no tool's tap.
    {
        LogCapture log;
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 200));
        QTRY_VERIFY(seen.size() >= 3);
        QVERIFY2(seen.mid(0, 3) == (QList<int>{0, 1, 2}), qPrintable(turnsSeen()));
        QVERIFY2(waited(2) < 55000, qPrintable(QString::number(waited(2))));
        QVERIFY(log.contains(QStringLiteral("checkTools")));
        QVERIFY(!log.contains(QStringLiteral("not supported tool")));
    }
    // Page 3 for a second, back to page 1 for a second, and on to page 2.
    QTRY_VERIFY(seen.size() >= 5);
    QVERIFY2(seen == (QList<int>{0, 1, 2, 0, 1}), qPrintable(turnsSeen()));
    for (int turn = 3; turn < 5; ++turn)
        QVERIFY2(waited(turn) >= 950, qPrintable(QString::number(waited(turn))));
    // A right click stops the show, on the first page, with the menus back.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 200), Qt::RightButton);
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SELECTION);
    QCOMPARE(document()->currentPageIndex(), 0);
    QVERIFY2(seen == (QList<int>{0, 1, 2, 0, 1, 0}), qPrintable(turnsSeen()));
    QVERIFY(bar->isVisible());
    QVERIFY(document()->isUndoRecording());
    QCOMPARE(document()->undoStack()->count(), undoSteps);
}

void TestMainWindowSlideShow::showWithoutAPageThatStaysStartsNothing_data()
{
    QTest::addColumn<QString>("delay");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("no number") << "abc";
}

void TestMainWindowSlideShow::showWithoutAPageThatStaysStartsNothing()
{
    QFETCH(QString, delay);
    while (document()->pageCount() < 2)
        document()->addPage(QString(), QStringLiteral("Default"));
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    QVERIFY(openTile(QStringLiteral("Slide Show")));
    SlideShowWidget *setup = nullptr;
    QTRY_VERIFY((setup = m_window->findChild<SlideShowWidget *>()) && setup->isVisible());
    auto *table = setup->findChild<QTableWidget *>(QStringLiteral("pageDelay"));
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 1)->setText(delay);
    const int messages = MessageHubForm::instance()->entries().size();
    MainWindowRig::click(setup->findChild<QPushButton *>(QStringLiteral("pB_Start")));
    QTRY_COMPARE(MessageHubForm::instance()->entries().size(), messages + 1);
    QCOMPARE(MessageHubForm::instance()->entries().last()->text(),
             QStringLiteral(
                     "The slide show did not start: no page has a delay of one second or more."));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(m_window->touchMenu()->isVisible());
    QVERIFY(document()->isUndoRecording());
}

void TestMainWindowSlideShow::startShow(const QString &delay)
{
    QVERIFY(openTile(QStringLiteral("Slide Show")));
    SlideShowWidget *setup = nullptr;
    QTRY_VERIFY((setup = m_window->findChild<SlideShowWidget *>()) && setup->isVisible());
    auto *table = setup->findChild<QTableWidget *>(QStringLiteral("pageDelay"));
    QVERIFY(table);
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 1)->setText(delay);
    MainWindowRig::click(setup->findChild<QPushButton *>(QStringLiteral("pB_Start")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SLIDESHOW);
    QCOMPARE(document()->currentPageIndex(), 0);
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

void TestMainWindowSlideShow::finger(const QPointF &scenePoint, const QPointF &moveBy, int holdMs)
{
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    const QPoint at = view->mapFromScene(scenePoint);
    // The point is on the board itself, not under a toast.
    QCOMPARE(m_window->childAt(viewport->mapTo(m_window.get(), at)), viewport);
    QTest::touchEvent(viewport, m_device).press(0, at, viewport);
    QPoint last = at;
    for (int step = 1; step <= 5 && !moveBy.isNull(); ++step) {
        last = at + (moveBy * step / 5).toPoint();
        QTest::touchEvent(viewport, m_device).move(0, last, viewport);
    }
    if (holdMs > 0)
        QTest::qWait(holdMs);
    QTest::touchEvent(viewport, m_device).release(0, last, viewport);
}

void TestMainWindowSlideShow::verifyStopped()
{
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    QCOMPARE(document()->currentPageIndex(), 0);
    QVERIFY(document()->isUndoRecording());
    QVERIFY(m_window->touchMenu()->isVisible());
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(handle->isVisible());
}

int TestMainWindowSlideShow::toastsSaying(const QString &text) const
{
    int count = 0;
    for (NotificationWidget *toast : Notification::instance()->notifications())
        count += toast->message() == text;
    return count;
}

// At a touch board there is no right button: a finger held still for a second stops the show,
// as Esc does from the keyboard, and the toast at the start says so.
void TestMainWindowSlideShow::fingerAndEscStopTheShow()
{
    while (document()->pageCount() < 3)
        document()->addPage(QString(), QStringLiteral("Default"));
    document()->setCurrentPage(0);
    const int undoSteps = document()->undoStack()->count();
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    const QString hint = QStringLiteral("Slide show: tap for the next page; hold a finger still "
                                        "for a second or press Esc to stop.");
    Notification::instance()->removeAll();

    startShow(QStringLiteral("5"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(toastsSaying(hint), 1);
    // Left on the board, away from the toasts at the right edge of the screen.
    const QPointF board(150, 350);
    // A tap goes on; a finger held still stops, also when it comes down right after the tap.
    finger(board, QPointF(), 0);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(tools->currentTool(), ToolSelection::T_SLIDESHOW);
    finger(board, QPointF(), 1200);
    if (QTest::currentTestFailed())
        return;
    verifyStopped();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(document()->undoStack()->count(), undoSteps);

    // A held finger that travels is a tap, however long.
    Notification::instance()->removeAll();
    startShow(QStringLiteral("5"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(toastsSaying(hint), 1);
    finger(board, QPointF(50, 0), 1200);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(tools->currentTool(), ToolSelection::T_SLIDESHOW);

    // Esc stops it wherever the focus is in the window.
    m_window->boardView()->setFocus();
    QTest::keyClick(m_window->boardView(), Qt::Key_Escape);
    verifyStopped();
    if (QTest::currentTestFailed())
        return;

    // Without a show Esc changes nothing.
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    document()->setCurrentPage(2);
    QTest::keyClick(m_window->boardView(), Qt::Key_Escape);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(document()->currentPageIndex(), 2);
    QVERIFY(m_window->touchMenu()->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowSlideShow)
#include "tst_mainwindow_slideshow.moc"
