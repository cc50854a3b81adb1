/*
 * Drives the round tool palette as a user would, with clicks and drags, and checks its geometry,
 * its animations and its effect on the chosen tool and the settings. The tests share one palette,
 * created in initTestCase() and hidden after each test, as well as the program-wide ToolSelection
 * and Settings. A test that changes the lock, the fade or the stored button size therefore sets it
 * back. Most tests show the palette and wait for its buttons to finish springing out before they
 * click, because the buttons move and change size until then.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "instruments/onetouchtoolresizer.h"

#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtMath>

#include <memory>

namespace {
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The ring pressed at a point of its edge, the pointer led through the points in screen
// coordinates, then released there.
void dragRing(QWidget *ring, const QPoint &pressAt, const QList<QPoint> &globalPoints)
{
    // Both the real cursor and the event carry the same point, so code that reads either one sees
    // the same drag. With no points to follow, the release happens where the press was.
    const QPoint pressGlobal = ring->mapToGlobal(pressAt);
    QCursor::setPos(pressGlobal);
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, pressGlobal, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ring, &press);
    // The buttons fall back into the centre before the ring follows the pointer.
    const auto *palette = qobject_cast<OneTouchTool *>(ring->parentWidget());
    // A failed check returns from this helper only; the calling test carries on.
    QVERIFY(palette);
    QTRY_VERIFY(!palette->isClosing());
    QPoint last = pressGlobal;
    for (const QPoint &global : globalPoints) {
        QCursor::setPos(global);
        // The local position is worked out anew for each point, because the ring may have moved or
        // grown after the previous one. As Qt expects for a move, no button caused the event while
        // the left one is held.
        QMouseEvent move(QEvent::MouseMove, ring->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ring, &move);
        last = global;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, ring->mapFromGlobal(last), last, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ring, &release);
}
} // namespace

class TestOneTouchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void oneFloatingPaletteForTheWholeProgram();
    void showingBringsItOntoTheScreen_data();
    void showingBringsItOntoTheScreen();
    void hidingFadesItOut();
    void itemSizeComesFromTheSettings_data();
    void itemSizeComesFromTheSettings();
    void buttonsStandOnTheCircleAndInTheMiddle();
    void buttonsSpringOutAndFallBack();
    void toolButtonsChooseAndFollowTheTool();
    void pageButtonsAndTheLock();
    // Test slots run in the order of declaration. This one leaves the shared palette at 495
    // pixels, so it must stay after the tests that expect 386.
    void ringResizesWithinLimitsAndRemembers();
    void sizesNoPaletteHasAreIgnored();

private:
    std::unique_ptr<QWidget> m_window;
    // Owned by its parent m_window. itemSizeComesFromTheSettings() deletes it and stores a new one
    // here.
    OneTouchTool *m_palette = nullptr;
};

void TestOneTouchTool::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    // This first call creates the palette; later calls return the same one, whatever parent they
    // pass.
    m_palette = OneTouchTool::instance(m_window.get());
}

void TestOneTouchTool::cleanup()
{
    // Each test thus starts with a hidden palette, even after one that failed halfway.
    m_palette->hide();
}

void TestOneTouchTool::oneFloatingPaletteForTheWholeProgram()
{
    QWidget other;
    QCOMPARE(OneTouchTool::instance(), m_palette);
    QCOMPARE(OneTouchTool::instance(&other), m_palette);
    QCOMPARE(m_palette->parentWidget(), m_window.get());

    // A window of its own above everything, round and see-through.
    QVERIFY(m_palette->isWindow());
    const Qt::WindowFlags flags = m_palette->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_palette->windowType(), Qt::Tool);
    QVERIFY(m_palette->testAttribute(Qt::WA_TranslucentBackground));
    // Its ground light and nearly opaque: the dark pictures read over a dark page too.
    QVERIFY(m_palette->backgroundColor().alpha() >= 200);
    QVERIFY(m_palette->backgroundColor().lightness() >= 230);
    QVERIFY(m_palette->isMovable());
    // Room for a ring of twelve 60-px tool buttons at scale 1.
    QCOMPARE(m_palette->size(), QSize(386, 386));
}

void TestOneTouchTool::showingBringsItOntoTheScreen_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("centred");

    // This row needs a screen whose available area covers (10, 10) to (396, 396).
    QTest::newRow("inside") << QPoint(10, 10) << false;
    QTest::newRow("partly off the left edge") << QPoint(-50, 10) << true;
    QTest::newRow("far away") << QPoint(5000, 5000) << true;
}

void TestOneTouchTool::showingBringsItOntoTheScreen()
{
    QFETCH(QPoint, from);
    QFETCH(bool, centred);

    m_palette->move(from);
    QSignalSpy visible(m_palette, &CustomWidget::visibleChanged);
    m_palette->showWidget(false);
    QVERIFY(m_palette->isVisible());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().first().toBool(), true);

    const QRect screen = Settings::instance()->currentScreenAvailableGeometry();
    if (centred) {
        // On an available area of 1920 x 1040 at the origin this gives (767, 327).
        QCOMPARE(m_palette->pos(), QPoint(screen.x() + (screen.width() - 386) / 2,
                                          screen.y() + (screen.height() - 386) / 2));
    } else {
        QCOMPARE(m_palette->pos(), from);
    }
    QVERIFY(screen.contains(m_palette->geometry()));
}

void TestOneTouchTool::hidingFadesItOut()
{
    m_palette->setAnimationType(CustomWidget::OPACITY);
    m_palette->move(10, 10);
    m_palette->showWidget();
    QTRY_VERIFY(!m_palette->isAnimationRunning());
    QVERIFY(m_palette->isVisible());

    // Created after the showing has finished, so it counts only the signal of the hiding.
    QSignalSpy visible(m_palette, &CustomWidget::visibleChanged);
    m_palette->hideWidget();
    QTRY_VERIFY(m_palette->isHidden());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().first().toBool(), false);
    // The palette is shared, so the fade must not stay on for the tests that follow.
    m_palette->setAnimated(false);
}

void TestOneTouchTool::itemSizeComesFromTheSettings_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("side");
    QTest::newRow("default") << -1 << 60 << 386;
    QTest::newRow("too small to be a stored size") << 9 << 60 << 386;
    // 10 is accepted where 9 falls back to 60. The side shrinks in proportion: 386 x 10 / 60 =
    // 64.3, so 64.
    QTest::newRow("stored 10") << 10 << 10 << 64;
}

void TestOneTouchTool::itemSizeComesFromTheSettings()
{
    QFETCH(int, stored);
    QFETCH(int, item);
    QFETCH(int, side);
    // A palette made at start-up reads the settings; this one is made beside the program's.
    Settings *settings = Settings::instance();
    const int before = settings->oneTouchToolItemSize;
    settings->oneTouchToolItemSize = stored;
    QWidget window;
    const QPointer<OneTouchTool> main = m_palette;
    // The program's palette has to go first, since instance() would otherwise return it and never
    // read the changed setting.
    m_palette->setParent(nullptr);
    delete m_palette;
    OneTouchTool *palette = OneTouchTool::instance(&window);
    QCOMPARE(palette->itemSize(), item);
    QCOMPARE(palette->size(), QSize(side, side));
    QCOMPARE(palette->items().size(), 12);
    QCOMPARE(palette->items().first()->size(), QSize(item, item));
    // This palette must be gone before instance() is called for m_window, or that call would
    // return it, and it would die with the local window. The setting goes back first because a new
    // palette reads it when it is made.
    delete palette;
    settings->oneTouchToolItemSize = before;
    m_palette = OneTouchTool::instance(m_window.get());
}

void TestOneTouchTool::buttonsStandOnTheCircleAndInTheMiddle()
{
    // QRectF gives the true middle, 193. QRect::center() works in whole pixels and gives 192, the
    // value expected of the page button below.
    const QPointF centre = QRectF(m_palette->rect()).center();
    const double radius = 145.55;
    // Item i at i x 30 degrees clockwise from 3 o'clock.
    for (int i = 0; i < 12; ++i) {
        const QPointF at = QRectF(m_palette->items().at(i)->geometry()).center();
        const double angle = qDegreesToRadians(30.0 * i);
        // y grows downwards, so a growing angle runs clockwise: item 3, at 90 degrees, is centred
        // near (193, 338.55). Two pixels of tolerance cover the rounding to whole pixels.
        QVERIFY2(qAbs(at.x() - (centre.x() + radius * qCos(angle))) < 2
                         && qAbs(at.y() - (centre.y() + radius * qSin(angle))) < 2,
                 qPrintable(QStringLiteral("item %1 at %2,%3").arg(i).arg(at.x()).arg(at.y())));
    }
    const QRect page = m_palette->newPageButton()->geometry();
    QCOMPARE(page.size(), QSize(48, 48));
    QCOMPARE(page.center(), QPoint(192, 192));
    QCOMPARE(m_palette->selectButton()->geometry(), page.translated(0, -58));
    QCOMPARE(m_palette->previousPageButton()->geometry(), page.translated(-58, 0));
    QCOMPARE(m_palette->nextPageButton()->geometry(), page.translated(57, 0));
    const QRect close = m_palette->closeButton()->geometry();
    QCOMPARE(close.size(), QSize(37, 37));
    // QRect::bottom() is the last row inside the button, so + 15 leaves 14 free rows between the
    // two.
    QCOMPARE(close.top(), page.bottom() + 15);
    QCOMPARE(m_palette->items().at(6)->iconPath(),
             QStringLiteral(":/icons/icons/OneTouchTools/RedPen.png"));
    // A null pixmap would mean that the path names no readable picture in the resources.
    QVERIFY(!QPixmap(m_palette->items().at(6)->iconPath()).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/icons/icons/OneTouchTools/NewPage.png")).isNull());
}

void TestOneTouchTool::buttonsSpringOutAndFallBack()
{
    m_palette->move(20, 20);
    m_palette->showWidget(false);
    // Passing false to showWidget() does not stop the buttons from springing out, so a test that
    // needs them in place has to wait.
    QVERIFY(m_palette->isOpening());
    QVERIFY(!m_palette->newPageButton()->isVisible());
    // Out of the centre with a bounce, then the middle buttons appear.
    QTRY_VERIFY(!m_palette->isOpening());
    QCOMPARE(m_palette->items().at(0)->size(), QSize(60, 60));
    QVERIFY(m_palette->newPageButton()->isVisible());
    QVERIFY(m_palette->closeButton()->isVisible());

    QSignalSpy visible(m_palette, &CustomWidget::visibleChanged);
    click(m_palette->closeButton());
    QVERIFY(m_palette->isClosing());
    // The palette stays visible while the buttons fall back and hides only afterwards, so
    // visibleChanged comes once, at the end.
    QVERIFY(m_palette->isVisible());
    QTRY_VERIFY(m_palette->isHidden());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().first().toBool(), false);
    QCOMPARE(m_palette->items().at(0)->size(), QSize(0, 0));
}

void TestOneTouchTool::toolButtonsChooseAndFollowTheTool()
{
    m_palette->move(20, 20);
    m_palette->showWidget(false);
    QTRY_VERIFY(!m_palette->isOpening());
    ToolSelection *tools = ToolSelection::instance();
    // Starting from another tool makes sure that the click itself selects the pen.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    const int penWidth = Settings::instance()->penTools.value(ToolSelection::T_PEN_PEN).pen.width();
    QSignalSpy paramsChanged(tools, &ToolSelection::currentParamsChanged);
    CustomWidget *red = m_palette->items().at(6);
    click(red);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(tools->currentParams().strokeColor, QColor(255, 10, 10, 255));
    QCOMPARE(tools->currentParams().width, penWidth);
    // The click must set colour and width without currentParamsChanged being sent.
    QCOMPARE(paramsChanged.count(), 0);
    QCOMPARE(m_palette->checkedItem(), red);
    QVERIFY(red->isChecked());

    // Selecting elsewhere unchecks every button; the same pen and colour chosen in another
    // menu checks the red pen again.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    QVERIFY(!m_palette->checkedItem());
    QVERIFY(!red->isChecked());
    ToolSelection::ToolParams params;
    params.width = 7;
    // Without an alpha value QColor is opaque, so this equals the red pen's (255, 10, 10, 255).
    params.strokeColor = QColor(255, 10, 10);
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    tools->setCurrentParams(params, true);
    QCOMPARE(m_palette->checkedItem(), red);
    // The pen buttons keep the width set last.
    QCOMPARE(m_palette->itemParams(m_palette->items().at(4)).width, 7);

    click(m_palette->items().at(10));
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(tools->currentParams().width, 40);
    QVERIFY(!red->isChecked());
    QCOMPARE(m_palette->itemTool(m_palette->items().at(11)), int(ToolSelection::T_TEXT_WORD));
    // ToolSelection outlives the test, so the eraser is not left chosen.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestOneTouchTool::pageButtonsAndTheLock()
{
    m_palette->move(20, 20);
    m_palette->showWidget(false);
    QTRY_VERIFY(m_palette->newPageButton()->isVisible());
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    QSignalSpy addPage(m_palette, &OneTouchTool::addPageRequest);
    QSignalSpy previous(tools, &ToolSelection::requestPreviousPage);
    QSignalSpy next(tools, &ToolSelection::requestNextPage);

    m_palette->setLocked(true);
    for (CustomWidget *button :
         {m_palette->newPageButton(), m_palette->previousPageButton(), m_palette->nextPageButton(),
          m_palette->selectButton(), m_palette->items().at(5)})
        click(button);
    // Counts cannot be negative, so a sum of zero proves that none of the three signals was sent.
    QCOMPARE(addPage.count() + previous.count() + next.count(), 0);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(!m_palette->checkedItem() || m_palette->checkedItem() != m_palette->items().at(5));

    m_palette->setLocked(false);
    // The same spies go on counting from zero, so exactly one signal for each button shows that
    // the locked clicks were dropped and not kept for later.
    click(m_palette->newPageButton());
    click(m_palette->previousPageButton());
    click(m_palette->nextPageButton());
    click(m_palette->selectButton());
    QCOMPARE(addPage.count(), 1);
    QCOMPARE(previous.count(), 1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(tools->currentTool(), ToolSelection::T_SELECTION);

    // Close still closes while locked.
    m_palette->setLocked(true);
    click(m_palette->closeButton());
    QTRY_VERIFY(m_palette->isHidden());
    // The lock would otherwise carry over to the next test through the shared palette.
    m_palette->setLocked(false);
}

void TestOneTouchTool::ringResizesWithinLimitsAndRemembers()
{
    Settings *settings = Settings::instance();
    const int stored = settings->oneTouchToolItemSize;
    m_palette->move(100, 50);
    m_palette->showWidget(false);
    QTRY_VERIFY(!m_palette->isOpening());
    QWidget *ring = m_palette->resizer();
    // Taken in screen coordinates before any drag, since the palette's own position changes as it
    // grows.
    const QPoint centre = m_palette->mapToGlobal(m_palette->rect().center());

    // A press and release without a move: the buttons fall back and come out again, same size.
    dragRing(ring, QPoint(3, 193), {});
    // (3, 193) lies on the left edge at half the height of 386.
    QTRY_VERIFY(!m_palette->isOpening());
    QCOMPARE(m_palette->size(), QSize(386, 386));
    QCOMPARE(m_palette->items().first()->size(), QSize(60, 60));

    // Out to 244 pixels from the centre: the palette follows to 2 x 244 plus 3 % of its
    // width (500), buttons of 60 x 500 / 386 = 77 pixels are stored, and when the ring is let
    // go the palette takes the size twelve such buttons need (495), its centre kept.
    dragRing(ring, QPoint(3, 193), {centre + QPoint(-200, 0), centre + QPoint(-244, 0)});
    QTRY_COMPARE(m_palette->size(), QSize(495, 495));
    // 60 x 500 / 386 is 77.7 and is cut to 77. The final side keeps the same proportion: 386 x 77
    // / 60 = 495.4, so 495.
    QCOMPARE(m_palette->itemSize(), 77);
    QCOMPARE(settings->oneTouchToolItemSize, m_palette->itemSize());
    // The last size comes from the buttons, a few pixels off the dragged one.
    QVERIFY((m_palette->mapToGlobal(m_palette->rect().center()) - centre).manhattanLength() <= 6);
    QTRY_VERIFY(m_palette->items().first()->isVisible());

    // Buttons smaller than 20 pixels: the move is ignored.
    const QSize kept = m_palette->size();
    const int keptItem = m_palette->itemSize();
    // 30 pixels from the centre would make a palette of about 60 + 15 = 75 pixels, with buttons of
    // 60 x 75 / 386, about 11. The press point uses the new height, as the ring is no longer 386
    // high.
    dragRing(ring, QPoint(3, kept.height() / 2), {centre + QPoint(-30, 0)});
    QTRY_VERIFY(!m_palette->isOpening());
    QCOMPARE(m_palette->size(), kept);
    QCOMPARE(m_palette->itemSize(), keptItem);
    // Only the stored value goes back; the palette itself keeps its new size.
    settings->oneTouchToolItemSize = stored;
}

void TestOneTouchTool::sizesNoPaletteHasAreIgnored()
{
    QWidget *ring = m_palette->resizer();
    const QRect before = ring->geometry();
    // The event is sent by hand, so the palette keeps its real size and only its resize handling
    // runs. That handling must leave the ring where it is for a side far too large, and below for
    // one far too small.
    QResizeEvent huge(QSize(5000, 5000), m_palette->size());
    QApplication::sendEvent(m_palette, &huge);
    QCOMPARE(ring->geometry(), before);
    QResizeEvent tiny(QSize(5, 5), m_palette->size());
    QApplication::sendEvent(m_palette, &tiny);
    QCOMPARE(ring->geometry(), before);
}

TAVRIN_TEST_MAIN(TestOneTouchTool)
#include "tst_onetouchtool.moc"
