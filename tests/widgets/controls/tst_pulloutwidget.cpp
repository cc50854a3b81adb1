// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/pulloutpanel.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {
// Also the farthest a handle can be dragged from its edge, which the drag table relies on.
constexpr int kPanelWidth = 300;

// A panel with a say over its handle, as the resource bank has.
class BankPanel : public CustomWidget, public PullOutPanel
{
public:
    explicit BankPanel(QWidget *parent)
        : CustomWidget(parent)
    {
    }
    // Called by the handle when it is given this panel; the pointer is stored so that a test can
    // compare it.
    void setPullOutWidget(QWidget *widget) override { handle = widget; }
    bool isKeptOpen() const override { return keepOpen; }
    // Clears the flag that isKeptOpen() reports. The Escape test relies on the call to see that
    // closing a panel also ends its being kept open.
    void stopKeepingOpen() override { keepOpen = false; }

    // Not owned: the handle is a child of the board's window.
    QWidget *handle = nullptr;
    bool keepOpen = false;
};

// A 1000 x 800 board with a hidden panel that closes on focus loss, and its handle.
struct Board
{
    // Owns the panel and the handle as its children, so the two raw pointers below are valid just
    // as long as the window lives.
    std::unique_ptr<QWidget> window;
    CustomWidget *panel = nullptr;
    PullOutWidget *handle = nullptr;

    // In window coordinates, since the handle is the window's direct child. Worked out on each
    // call, so it follows the handle; a test that needs the point where a drag began must store it
    // first.
    QPoint handleCentre() const { return handle->geometry().center(); }
};

// Builds the board in the order the handle needs: the panel has its parent, size and hidden state
// before setKind() receives it, and the window is shown last, so that the handle appears with it.
// A panel passed in may have no parent yet; the window takes it over.
Board makeBoard(int kind, CustomWidget *panel = nullptr,
                Qt::LayoutDirection direction = Qt::LeftToRight)
{
    Board board;
    board.window = std::make_unique<QWidget>();
    board.window->setLayoutDirection(direction);
    board.window->resize(1000, 800);
    board.panel = panel ? panel : new CustomWidget(board.window.get());
    board.panel->setParent(board.window.get());
    board.panel->resize(kPanelWidth, 800);
    // Switched on so that the focus test can see setKind() switch it off: from then on the handle
    // decides when the panel closes.
    board.panel->setAutoHide(true);
    // An explicit hide() keeps the panel hidden when the window's show() would otherwise show it
    // along with the other children.
    board.panel->hide();
    board.handle = new PullOutWidget(board.window.get());
    board.handle->setKind(kind, 0, 0, board.panel);
    board.window->show();
    return board;
}

void drag(QWidget *window, QPoint from, int dx)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

// True once the opening slide has come to rest at the left edge. A panel docked at the right never
// counts as open here: 300 wide on a 1000 wide board, it rests at x = 700.
bool isOpen(const CustomWidget *panel)
{
    return panel->isVisible() && !panel->isAnimationRunning() && panel->x() == 0;
}
} // namespace

// The side handles: where they sit for each menu position, when they hide, and the panel
// they slide.
class TestPullOutWidget : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and data row. The settings are a shared singleton, and tests
    // below change the menu position and the classic mode, which would otherwise leak into the
    // next test.
    void init();
    void placement_data();
    void placement();
    void tooLowWindowHidesTheHandle();
    void desktopHandleSwitchesUntilDisconnected();
    void tappingSlidesThePanelInAndOut();
    void dragOpensOrClosesByItsLastDirection_data();
    void dragOpensOrClosesByItsLastDirection();
    void dragStaysWithinThePanelWidth_data();
    void dragStaysWithinThePanelWidth();
    void focusLossClosesOnlyAwayFromPanelAndHandle_data();
    void focusLossClosesOnlyAwayFromPanelAndHandle();
    void clickElsewhereClosesThePanel();
    void keptOpenBankIsLeftAlone();
    void widePanelFitsTheBoardAndEscapeClosesIt_data();
    void widePanelFitsTheBoardAndEscapeClosesIt();
};

void TestPullOutWidget::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    settings->uiScale = 1.0;
}

// With the menu at the bottom the handles are centred on the quarters of the 800 pixels left to
// the board: a handle is 82 high, so the resource bank's 159 + 41 = 200, the session tools' 359 +
// 41 = 400 and the desktop's 559 + 41 = 600. A menu at the top pushes them down by its height, 159
// + 100 = 259. With the menu at a side the expected places are one pixel lower.
void TestPullOutWidget::placement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("menuPosition");
    QTest::addColumn<int>("menuHeight");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("mirrored");
    // Named values for the fifth column, which would otherwise be a bare bool beside another bool.
    const bool ltr = false;
    const bool rtl = true;
    // Board 1000 x 800 (with the menu height added for the menus at the top or bottom).
    QTest::newRow("resource bank, menu at the bottom")
            << 1 << 0 << 100 << QPoint(0, 159) << ltr << false;
    QTest::newRow("resource bank, menu at the top")
            << 1 << 1 << 100 << QPoint(0, 259) << ltr << false;
    // The menu takes the left edge, so the handle moves to the right one, at 1000 - 40 = 960, and
    // its picture is mirrored to match.
    QTest::newRow("resource bank, menu at the left")
            << 1 << 2 << 0 << QPoint(960, 160) << ltr << true;
    QTest::newRow("resource bank, menu at the right")
            << 1 << 3 << 0 << QPoint(0, 160) << ltr << false;
    QTest::newRow("session tools, menu at the bottom")
            << 0 << 0 << 100 << QPoint(0, 359) << ltr << false;
    QTest::newRow("desktop, menu at the right") << 2 << 3 << 0 << QPoint(0, 560) << ltr << false;
    // The classroom handle takes the middle place, as the session tools do.
    QTest::newRow("classroom, menu at the right") << 3 << 3 << 0 << QPoint(0, 360) << ltr << false;
    // Right to left, the handles take the right edge unless the menu is docked there.
    QTest::newRow("right to left, menu at the bottom")
            << 1 << 0 << 100 << QPoint(960, 159) << rtl << true;
    QTest::newRow("right to left, menu at the top")
            << 1 << 1 << 100 << QPoint(960, 259) << rtl << true;
    QTest::newRow("right to left, menu at the left")
            << 1 << 2 << 0 << QPoint(960, 160) << rtl << true;
    // The one right-to-left case at the left edge: the docked menu holds the right one, so the
    // picture isn't mirrored either.
    QTest::newRow("right to left, menu at the right")
            << 1 << 3 << 0 << QPoint(0, 160) << rtl << false;
    QTest::newRow("right to left, desktop, menu at the bottom")
            << 2 << 0 << 100 << QPoint(960, 559) << rtl << true;
}

void TestPullOutWidget::placement()
{
    QFETCH(int, kind);
    QFETCH(int, menuPosition);
    QFETCH(int, menuHeight);
    QFETCH(QPoint, position);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, mirrored);
    // Set before the handle gets its kind, since its place follows from this setting.
    Settings::instance()->modernMenuPos = menuPosition;
    QWidget board;
    board.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The menu's height is added so that 800 pixels are left for the handles.
    board.resize(1000, 800 + menuHeight);
    auto *handle = new PullOutWidget(&board);
    // The expected places build on this size: 40 gives the right edge's x, and half of 82 the
    // offset from a centre.
    QCOMPARE(handle->size(), QSize(40, 82));
    // A handle set up again takes the new kind's place, not the old one's.
    handle->setKind(PullOutWidget::DesktopMode, menuHeight, 0, nullptr);
    handle->setKind(kind, menuHeight, 0, nullptr);
    board.show();
    QCOMPARE(handle->pos(), position);
    QVERIFY(handle->isVisible());
    QCOMPARE(handle->isPictureMirrored(), mirrored);
}

void TestPullOutWidget::tooLowWindowHidesTheHandle()
{
    // Room for the three handles' usual places from 328 pixels; below, they stack evenly
    // while the three fit (246 pixels), and only then leave.
    QWidget board;
    // One pixel short of three handles stacked without a gap: 3 * 82 = 246.
    board.resize(600, 245);
    auto *handle = new PullOutWidget(&board);
    handle->setKind(PullOutWidget::ResourceBank, 0, 0, nullptr);
    auto *tools = new PullOutWidget(&board);
    tools->setKind(PullOutWidget::SessionTools, 0, 0, nullptr);
    board.show();
    QVERIFY(!handle->isVisible());
    // The first two heights need the even stack, 327 being the last that does; from 328 the usual
    // places serve, as they are a quarter of the height apart and 328 / 4 = 82 is just one handle.
    for (int height : {260, 327, 328}) {
        board.resize(600, height);
        // updatePos() works from the board's present height and also brings back a handle that was
        // hidden for lack of room.
        handle->updatePos(0, 0);
        tools->updatePos(0, 0);
        QVERIFY(handle->isVisible() && tools->isVisible());
        QVERIFY(board.rect().contains(handle->geometry()));
        QVERIFY(board.rect().contains(tools->geometry()));
        QVERIFY(!handle->geometry().intersects(tools->geometry()));
    }
}

void TestPullOutWidget::desktopHandleSwitchesUntilDisconnected()
{
    QWidget board;
    board.resize(600, 600);
    auto *handle = new PullOutWidget(&board);
    handle->setKind(PullOutWidget::DesktopMode, 0, 0, nullptr);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, kConditionDeadlineMs));
    // The handle reports through the shared settings object rather than a signal of its own, so
    // that is where the spy listens.
    QSignalSpy desktop(Settings::instance(), &Settings::switchToDesktopMode);

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(desktop.size(), 1);
    // The handle stays visible and still receives the click; what stops is the request to switch
    // modes.
    handle->disconnectHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(desktop.size(), 1);
    handle->connectHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    // Two and not three: connecting again must not leave the tap wired up twice.
    QCOMPARE(desktop.size(), 2);
}

void TestPullOutWidget::tappingSlidesThePanelInAndOut()
{
    QWidget board;
    board.resize(1000, 800);
    auto *panel = new CustomWidget(&board);
    panel->resize(300, 800);
    panel->hide();
    auto *handle = new PullOutWidget(&board);
    handle->setKind(PullOutWidget::SessionTools, 0, 0, panel);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, kConditionDeadlineMs));
    QCOMPARE(handle->x(), 0);

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    // QRect::right() is x + width - 1, so a panel 300 wide at x = 0 leaves the resting handle at
    // 299, overlapping the panel's last column by one pixel.
    QTRY_COMPARE(handle->x(), panel->geometry().right());

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(handle->x(), 0);
}

void TestPullOutWidget::dragOpensOrClosesByItsLastDirection_data()
{
    QTest::addColumn<bool>("startOpen");
    // Offsets from the point of the press, not steps from the move before: 60 then 55 is a pull of
    // 60 and a push back of 5.
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<bool>("endOpen");
    // Each drag ends where a tap would do the opposite.
    QTest::newRow("closed, pulled out 30") << false << QList<int>{30} << true;
    // Still 55 pixels out when released, yet it closes: the direction of the last move decides,
    // not the distance. The last row is the mirror case, 30 pixels in and still opening.
    QTest::newRow("closed, out 60 and back 5") << false << QList<int>{60, 55} << false;
    QTest::newRow("open, pushed back 3") << true << QList<int>{-3} << false;
    QTest::newRow("open, back 50 and out 20") << true << QList<int>{-50, -30} << true;
}

void TestPullOutWidget::dragOpensOrClosesByItsLastDirection()
{
    QFETCH(bool, startOpen);
    QFETCH(QList<int>, moves);
    QFETCH(bool, endOpen);
    Board board = makeBoard(PullOutWidget::SessionTools);
    QVERIFY(QTest::qWaitForWindowExposed(board.window.get(), kConditionDeadlineMs));
    if (startOpen) {
        QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
        QTRY_VERIFY(isOpen(board.panel));
    }
    // Taken after the optional opening, so it is 0 for a closed panel and 299 for an open one.
    const int startX = board.handle->x();
    // Stored once, because handleCentre() would move along with the handle during the drag.
    const QPoint from = board.handleCentre();

    QTest::mousePress(board.window.get(), Qt::LeftButton, {}, from);
    for (int dx : moves)
        QTest::mouseMove(board.window.get(), from + QPoint(dx, 0));
    // The panel rides on the handle while it is pulled.
    QCOMPARE(board.handle->x(), startX + moves.last());
    QVERIFY(board.panel->isVisible());
    // While dragged, the two meet without overlapping, unlike at rest. Pushed back 3 from 299, the
    // handle is at 296 and the panel's last column at 295.
    QCOMPARE(board.panel->geometry().right() + 1, board.handle->x());
    // Released at the last move's point, so that the release adds no movement that could change
    // the last direction.
    QTest::mouseRelease(board.window.get(), Qt::LeftButton, {}, from + QPoint(moves.last(), 0));

    if (endOpen) {
        QTRY_VERIFY(isOpen(board.panel));
        QCOMPARE(board.handle->x(), board.panel->geometry().right());
    } else {
        QTRY_VERIFY(!board.panel->isVisible());
        QCOMPARE(board.handle->x(), 0);
    }
}

// The handle travels between its edge and one panel width from it. At the left edge a pull of 500
// stops at 300 and a push of -15 stays at 0; at the right edge the range is 960 down to 1000 - 40
// - 300 = 660. Past its own edge nothing is pulled out, so the panel stays hidden.
void TestPullOutWidget::dragStaysWithinThePanelWidth_data()
{
    QTest::addColumn<int>("menuPosition");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("handleX");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left edge, far out") << 0 << 500 << kPanelWidth << true << false;
    QTest::newRow("left edge, past the edge") << 0 << -15 << 0 << false << false;
    QTest::newRow("right edge, far out") << 2 << -500 << 1000 - 40 - kPanelWidth << true << false;
    QTest::newRow("right edge, past the edge") << 2 << 15 << 960 << false << false;
    QTest::newRow("right to left, far out") << 0 << -500 << 1000 - 40 - kPanelWidth << true << true;
    // Within the limits the handle follows the pointer exactly: 960 - 30 = 930.
    QTest::newRow("right to left, pulled 30") << 0 << -30 << 1000 - 40 - 30 << true << true;
    QTest::newRow("right to left, past the edge") << 0 << 15 << 960 << false << true;
    // The docked menu sends the handle to the left edge, so it is pulled rightwards even in a
    // right-to-left layout.
    QTest::newRow("right to left, menu at the right") << 3 << 500 << kPanelWidth << true << true;
}

void TestPullOutWidget::dragStaysWithinThePanelWidth()
{
    QFETCH(int, menuPosition);
    QFETCH(int, dx);
    QFETCH(int, handleX);
    QFETCH(bool, panelShown);
    QFETCH(bool, rightToLeft);
    Settings::instance()->modernMenuPos = menuPosition;
    Board board = makeBoard(PullOutWidget::SessionTools, nullptr,
                            rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(board.window.get(), kConditionDeadlineMs));
    const QPoint from = board.handleCentre();

    QTest::mousePress(board.window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(board.window.get(), from + QPoint(dx, 0));
    QCOMPARE(board.handle->x(), handleX);
    QCOMPARE(board.panel->isVisible(), panelShown);
    if (panelShown) {
        // The panel rides on the handle: its outer edge meets the handle's inner one.
        const bool rightEdge = rightToLeft ? menuPosition != 3 : menuPosition == 2;
        // At the right edge the panel starts where the 40 wide handle ends, 660 + 40 = 700; at the
        // left edge the panel's end, 299 + 1, is the handle's x.
        QCOMPARE(rightEdge ? board.panel->x() : board.panel->geometry().right() + 1,
                 rightEdge ? handleX + 40 : handleX);
    }
    // Ends the press, so that no button is still held when the next row starts.
    QTest::mouseRelease(board.window.get(), Qt::LeftButton, {}, from + QPoint(dx, 0));
}

void TestPullOutWidget::focusLossClosesOnlyAwayFromPanelAndHandle_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("inside the panel") << QStringLiteral("panel") << true;
    QTest::newRow("on the handle") << QStringLiteral("handle") << true;
    QTest::newRow("elsewhere on the board") << QStringLiteral("board") << false;
}

void TestPullOutWidget::focusLossClosesOnlyAwayFromPanelAndHandle()
{
    QFETCH(QString, where);
    QFETCH(bool, staysOpen);
    Board board = makeBoard(PullOutWidget::SessionTools);
    QVERIFY(QTest::qWaitForWindowExposed(board.window.get(), kConditionDeadlineMs));
    // makeBoard() had switched this on; setKind() took the decision over.
    QVERIFY(!board.panel->isAutoHide());
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QTRY_VERIFY(isOpen(board.panel));

    // Outside the panel, which ends at x = 299, and clear of the handle beside it. The points are
    // global, as the signal's argument is.
    QPoint point = board.window->mapToGlobal(QPoint(800, 400));
    if (where == QLatin1String("panel"))
        point = board.panel->mapToGlobal(QPoint(100, 100));
    else if (where == QLatin1String("handle"))
        point = board.handle->mapToGlobal(QPoint(5, 5));
    // Emitted by hand, which tests the decision alone, without depending on real focus changes;
    // the next test goes through real ones.
    emit board.panel->focusOut(point);

    if (staysOpen) {
        // Checked straight after the signal, before the event loop runs again: a wrongly started
        // slide would show here while the panel is still visible.
        QVERIFY(!board.panel->isAnimationRunning());
        QVERIFY(board.panel->isVisible());
    } else {
        QTRY_VERIFY(!board.panel->isVisible());
    }
}

void TestPullOutWidget::clickElsewhereClosesThePanel()
{
    Board board = makeBoard(PullOutWidget::SessionTools);
    auto *field = new QLineEdit(board.window.get());
    field->setGeometry(700, 100, 200, 30);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    field->show();
    // Keyboard focus needs an active window; an exposed one is not enough for the focus checks
    // below.
    board.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board.window.get(), kConditionDeadlineMs));
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QTRY_VERIFY(isOpen(board.panel));
    // The panel must hold the focus first, or the click on the field would take nothing from it.
    QTRY_VERIFY(board.panel->hasFocus());

    // The panel learns where the pointer is from the cursor, as on a real screen.
    QCursor::setPos(field->mapToGlobal(QPoint(10, 10)));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(field->hasFocus());
    QTRY_VERIFY(!board.panel->isVisible());
}

void TestPullOutWidget::keptOpenBankIsLeftAlone()
{
    // Created without a parent because the window doesn't exist yet; makeBoard() hands it to the
    // window, which then owns it.
    auto *bank = new BankPanel(nullptr);
    Board board = makeBoard(PullOutWidget::ResourceBank, bank);
    QCOMPARE(bank->handle, board.handle);
    QVERIFY(QTest::qWaitForWindowExposed(board.window.get(), kConditionDeadlineMs));
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QTRY_VERIFY(isOpen(bank));
    const int openX = board.handle->x();

    // Set after the opening tap, so what follows tests whether an open bank is left alone: by a
    // tap, by a drag and by a loss of focus in turn.
    bank->keepOpen = true;
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QVERIFY(!bank->isAnimationRunning());
    QVERIFY(isOpen(bank));

    QTest::mousePress(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    // handleCentre() is read again here, which gives the point of the press only because the
    // handle must not move.
    QTest::mouseMove(board.window.get(), board.handleCentre() + QPoint(-40, 0));
    QCOMPARE(board.handle->x(), openX);
    QTest::mouseRelease(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QVERIFY(isOpen(bank));

    emit bank->focusOut(board.window->mapToGlobal(QPoint(800, 400)));
    QVERIFY(!bank->isAnimationRunning());
    QVERIFY(isOpen(bank));

    // The classic interface places a bank kept open nowhere new (and shows no handle until
    // the touch interface is back).
    Settings::instance()->classicMode = true;
    // The mode is a plain setting, and updatePos() is what applies it to the handle, here and on
    // the way back.
    board.handle->updatePos(0, 0);
    QCOMPARE(bank->x(), 0);
    QVERIFY(!board.handle->isVisible());
    Settings::instance()->classicMode = false;
    board.handle->updatePos(0, 0);
    QVERIFY(board.handle->isVisible());

    // With the flag gone the same tap closes the bank, so it was the flag that held it open.
    bank->keepOpen = false;
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    QTRY_VERIFY(!bank->isVisible());
}

void TestPullOutWidget::widePanelFitsTheBoardAndEscapeClosesIt_data()
{
    QTest::addColumn<int>("menuPosition");
    QTest::addColumn<bool>("keptOpen");
    // The two rows put the handle at opposite edges, and the second also has Escape override a
    // panel that is kept open.
    QTest::newRow("menu at the left, the handle at the right") << 2 << false;
    QTest::newRow("menu at the right, kept open") << 3 << true;
}

// A panel sized for a large scale, wider than the board: it opens narrowed to the board less
// its handle, which stays on the board beside it, gets its width back on a wide board, and
// Escape closes it, also while it is kept open.
void TestPullOutWidget::widePanelFitsTheBoardAndEscapeClosesIt()
{
    QFETCH(int, menuPosition);
    QFETCH(bool, keptOpen);
    Settings::instance()->modernMenuPos = menuPosition;
    auto *bank = new BankPanel(nullptr);
    // Lets the bank itself take the keyboard focus, which Escape needs.
    bank->setFocusPolicy(Qt::StrongFocus);
    Board board = makeBoard(PullOutWidget::ResourceBank, bank);
    // Replaces the width makeBoard() gave the panel, so updatePos() must run afterwards for the
    // handle to take the new width into account.
    bank->setFixedWidth(1412);
    board.handle->updatePos(0, 0);
    board.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board.window.get()));
    QTest::mouseClick(board.window.get(), Qt::LeftButton, {}, board.handleCentre());
    // isOpen() can't serve here: in the first row the panel comes out at the right edge, where its
    // x is the handle's 40 pixels and not 0.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    const QRect board0 = board.window->rect();
    // The 1412 wide panel is cut to 1000 - 40 = 960, leaving the handle its full width on the
    // board.
    QCOMPARE(bank->width(), board0.width() - board.handle->width());
    QVERIFY(board0.contains(bank->geometry()));
    // The handle rides on the panel's outer edge, on the board.
    QTRY_VERIFY(board0.contains(board.handle->geometry()));
    // One column of overlap is allowed, as the handle rests on the panel's last column.
    QVERIFY(bank->geometry().intersected(board.handle->geometry()).width() <= 1);

    // Set once the panel is open, so that the flag bears on closing alone.
    bank->keepOpen = keptOpen;
    // The panel took the keys as it opened.
    const auto keysInPanel = [bank]() {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == bank || bank->isAncestorOf(focus));
    };
    QTRY_VERIFY(keysInPanel());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!bank->isVisible());
    // Escape has to clear the flag through stopKeepingOpen(), not just hide the panel past it. The
    // first row never set it and passes here regardless.
    QVERIFY(!bank->keepOpen);

    // 1412 + 40 = 1452 fits into 1600, so the wanted width has to come back: narrowing the panel
    // must not overwrite it.
    board.window->resize(1600, 800);
    board.handle->updatePos(0, 0);
    QCOMPARE(bank->width(), 1412);
}

// The class is declared in a source file, so the moc output has to be included below it for its
// slots to be found.
TAVRIN_TEST_MAIN(TestPullOutWidget)
#include "tst_pulloutwidget.moc"
