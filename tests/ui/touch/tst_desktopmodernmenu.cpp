/*
 * Drives a DesktopModernMenu over a plain 1920 by 1080 parent widget and checks its geometry,
 * signals and tool changes. Each test starts from settings and a parent renewed by init, and most
 * then call openMenu to get a menu whose opening animation has ended. Taps are sent as mouse
 * clicks straight to the buttons, while drags are played by emitting the hub's own signals. The
 * row opens, closes and flies over time, so checks of a final state come after waitUntilStill. The
 * menu behind m_menu belongs to the parent and ends with it.
 */
#include "ui/touch/desktopmodernmenu.h"

#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "records/toolselection.h"

#include <QSignalSpy>

#include <memory>

// Test data columns hold their values by meta type, so the enum is registered for the "tool"
// column of the drawing button test.
Q_DECLARE_METATYPE(ToolSelection::Tools)

namespace {
constexpr int kParentWidth = 1920;
constexpr int kParentHeight = 1080;
// Slots of the row counted from the hub, and the buttons' places in the menu's list.
constexpr int kPenIndex = 4;
// List order and row order differ: the highlighter is at place 2 of the list but one step from the
// hub, while place 1 of the list stands two steps away.
constexpr int kHighlighterIndex = 2;
constexpr int kEraserIndex = 5;
constexpr int kHomeIndex = 8;
} // namespace

// The floating menu over a stand-in for the desktop view: the row's geometry, the directions it
// opens in, the hub's taps and drags, the docks and the tool buttons.
class TestDesktopModernMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void squareAndHub_data();
    void squareAndHub();
    void firstShowOpensToTheRight();
    void hubTapWhileMovingDoesNothing();
    void hubTapClosesTheOpenRow();
    void dragKeepsTheHubInside_data();
    void dragKeepsTheHubInside();
    void directionNearTheEdges_data();
    void directionNearTheEdges();
    void drawingButtonsStartTheirTool_data();
    void drawingButtonsStartTheirTool();
    void currentPenButtonSwitchesToNoTool();
    void homeClosesAndReturnsToTheWindow();
    void dockTapWhileOpenFliesThere();
    void docksFollowTheSetting_data();
    void docksFollowTheSetting();
    void rescaleUsesTheWiderSpacing();
    void ownWindowLeavesItsNeighboursAlone();

private:
    // A menu over the parent, its row opened once and standing still.
    DesktopModernMenu *openMenu();
    void dragHub(const QPoint &delta);
    void waitUntilStill();

    std::unique_ptr<QWidget> m_parent;
    DesktopModernMenu *m_menu = nullptr;
};

void TestDesktopModernMenu::init()
{
    // The settings and the current tool are shared by the whole process, so values changed by an
    // earlier test are put back before a new menu is built.
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->startInDesktopMode = false;
    settings->modernModeSideDocks = true;
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    m_parent = std::make_unique<QWidget>();
    m_parent->setGeometry(0, 0, kParentWidth, kParentHeight);
    m_parent->show();
    // A failure here makes Qt Test skip the test function, so no test runs against a parent that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get(), kConditionDeadlineMs));
}

void TestDesktopModernMenu::cleanup()
{
    // Cleared first, because resetting the parent deletes the menu this points to.
    m_menu = nullptr;
    m_parent.reset();
    // The one-touch tool is reached through a global instance and not through the parent, so it is
    // hidden separately.
    OneTouchTool::instance()->hide();
}

DesktopModernMenu *TestDesktopModernMenu::openMenu()
{
    // Ownership goes to the parent widget; m_menu and the returned pointer only refer to the menu.
    // Settings read while the menu is built must be in place before this call.
    m_menu = new DesktopModernMenu(m_parent.get());
    m_menu->showMenu();
    waitUntilStill();
    return m_menu;
}

// Needs m_menu to be set. Row movement and flight are separate states, so both have to be over
// before positions are compared.
void TestDesktopModernMenu::waitUntilStill()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_menu->isRowMoving() && !m_menu->isFlying(), kConditionDeadlineMs);
}

// Moves the hub by delta from where it stands now. directionNearTheEdges relies on the closing
// moveFinished to find the row open again, while dragKeepsTheHubInside sends the step alone and
// checks the menu in the middle of a drag.
void TestDesktopModernMenu::dragHub(const QPoint &delta)
{
    // The hub reports a drag as steps and an end, without moving itself.
    emit m_menu->hubButton()->moveRequest(delta);
    emit m_menu->hubButton()->moveFinished();
}

void TestDesktopModernMenu::squareAndHub_data()
{
    QTest::addColumn<bool>("quitButton");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("hub");
    // One step is 75 pixels, a 70 pixel button and a gap of 5. Nine list entries make 8 steps: 8 *
    // 75 = 600, the hub stands at 600 + 35 = 635, and the side is 635 + 600 + 70 = 1305.
    QTest::newRow("without quit") << false << 9 << 1305 << 635;
    // The quit button adds a ninth step: 9 * 75 + 35 = 710 for the hub and 710 + 675 + 70 = 1455
    // for the side.
    QTest::newRow("started in desktop mode") << true << 10 << 1455 << 710;
}

void TestDesktopModernMenu::squareAndHub()
{
    QFETCH(bool, quitButton);
    QFETCH(int, buttons);
    QFETCH(int, side);
    QFETCH(int, hub);
    // Set before the menu is built, since the number of buttons is checked right after
    // construction.
    Settings::instance()->startInDesktopMode = quitButton;
    // This menu lives on the stack and goes before the parent does, so m_menu stays null and
    // waitUntilStill cannot be used here.
    DesktopModernMenu menu(m_parent.get());
    QCOMPARE(menu.buttons().size(), buttons);
    QCOMPARE(menu.size(), QSize(side, side));
    QCOMPARE(menu.hubButton()->pos(), QPoint(hub, hub));
    QCOMPARE(menu.hubButton()->size(), QSize(70, 70));
    // Parked at the left edge with a quarter of the square below the parent's last row.
    QCOMPARE(menu.pos(), QPoint(0, int(kParentHeight - 1 - side * 0.75)));

    // The quit button is last in the list when it is there. In the other row nothing is clicked,
    // and the count must stay 0.
    QSignalSpy close(&menu, &DesktopModernMenu::closeApplication);
    if (quitButton) {
        menu.showMenu();
        QTRY_VERIFY(!menu.isRowMoving());
        QTest::mouseClick(menu.buttons().last(), Qt::LeftButton);
    }
    QCOMPARE(close.count(), quitButton ? 1 : 0);
}

void TestDesktopModernMenu::firstShowOpensToTheRight()
{
    m_menu = new DesktopModernMenu(m_parent.get());
    QSignalSpy opened(m_menu, &DesktopModernMenu::hideApplicationRequest);
    m_menu->showMenu();
    // Checked before any event loop runs: the row counts as moving from the moment showMenu
    // returns.
    QVERIFY(m_menu->isRowMoving());
    waitUntilStill();

    QCOMPARE(m_menu->direction(), int(DesktopModernMenu::Right));
    QCOMPARE(opened.count(), 1);
    QVERIFY(m_menu->hubButton()->isChecked());
    // The home button ends 8 steps right of the hub, at 635 + 600 = 1235. Its last pixel column is
    // 1235 + 70 - 1 = 1304, which is also the last column of the square.
    const QRect home = m_menu->buttons().at(kHomeIndex)->geometry();
    QCOMPARE(home, QRect(1235, 635, 70, 70));
    QCOMPARE(home.right(), m_menu->width() - 1);
    // The highlighter stands next to the hub, the one-touch button after it.
    QCOMPARE(m_menu->buttons().at(kHighlighterIndex)->x(), 635 + 75);
    QCOMPARE(m_menu->buttons().at(1)->x(), 635 + 2 * 75);
    // Only the row takes input; the rest of the square lets it through.
    QCOMPARE(m_menu->mask(), QRegion(QRect(635, 635, 670, 70)));
}

void TestDesktopModernMenu::hubTapWhileMovingDoesNothing()
{
    m_menu = new DesktopModernMenu(m_parent.get());
    m_menu->showMenu();
    QVERIFY(m_menu->isRowMoving());
    // The click lands during the opening. The hub becomes checked once the row has stopped, so an
    // unchecked hub here is the normal state of a row on its way.
    QTest::mouseClick(m_menu->hubButton(), Qt::LeftButton);
    QVERIFY(!m_menu->hubButton()->isChecked());
    waitUntilStill();
    // The opening ran on to its end instead of turning back.
    QVERIFY(m_menu->isRowOpen());
    QVERIFY(m_menu->hubButton()->isChecked());
    QVERIFY(m_menu->buttons().at(kHomeIndex)->isVisible());
}

void TestDesktopModernMenu::hubTapClosesTheOpenRow()
{
    openMenu();
    QTest::mouseClick(m_menu->hubButton(), Qt::LeftButton);
    QVERIFY(m_menu->isRowMoving());
    waitUntilStill();
    QVERIFY(!m_menu->hubButton()->isChecked());
    // The first list entry is left out, because the hub's own cell must stay visible and
    // clickable; the mask below shrinks to that one 70 pixel cell.
    for (CustomWidget *button : m_menu->buttons().mid(1))
        QVERIFY(button->isHidden());
    QCOMPARE(m_menu->mask(), QRegion(QRect(635, 635, 70, 70)));

    QTest::mouseClick(m_menu->hubButton(), Qt::LeftButton);
    waitUntilStill();
    QVERIFY(m_menu->hubButton()->isChecked());
    QVERIFY(m_menu->buttons().at(kHomeIndex)->isVisible());
}

void TestDesktopModernMenu::dragKeepsTheHubInside_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("hubInParent");
    // The hub starts at (635, 735) in the parent, so these steps overshoot both edges by far. The
    // limit applies to the hub and not to the square, most of which may lie outside the parent.
    QTest::newRow("past the top left") << QPoint(-5000, -5000) << QPoint(0, 0);
    QTest::newRow("past the bottom right")
            << QPoint(5000, 5000) << QPoint(kParentWidth - 70, kParentHeight - 70);
}

void TestDesktopModernMenu::dragKeepsTheHubInside()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, hubInParent);
    openMenu();
    // Only the step is sent, so the position is compared while the drag is still going on and
    // before the row opens again.
    emit m_menu->hubButton()->moveRequest(delta);
    // Dragging an open row closes it first.
    QVERIFY(!m_menu->isRowOpen());
    QCOMPARE(m_menu->hubButton()->mapTo(m_parent.get(), QPoint(0, 0)), hubInParent);
}

void TestDesktopModernMenu::directionNearTheEdges_data()
{
    QTest::addColumn<QPoint>("hubInParent");
    QTest::addColumn<int>("direction");
    QTest::newRow("left edge, upper half") << QPoint(50, 100) << int(DesktopModernMenu::Down);
    QTest::newRow("left edge, lower half") << QPoint(50, 900) << int(DesktopModernMenu::Up);
    // Upward the square would pass the top: the row opens sideways instead.
    QTest::newRow("left edge, no room above") << QPoint(50, 600) << int(DesktopModernMenu::Right);
    QTest::newRow("right edge, upper half") << QPoint(1800, 100) << int(DesktopModernMenu::Down);
    QTest::newRow("right edge, lower half") << QPoint(1800, 900) << int(DesktopModernMenu::Up);
    // The hub's middle is at 900 + 35 = 935, left of the parent's centre at 960; in the next row
    // it is at 1235, right of it. The row opens toward the wider side.
    QTest::newRow("middle, left of centre") << QPoint(900, 500) << int(DesktopModernMenu::Right);
    QTest::newRow("middle, right of centre") << QPoint(1200, 500) << int(DesktopModernMenu::Left);
}

void TestDesktopModernMenu::directionNearTheEdges()
{
    QFETCH(QPoint, hubInParent);
    QFETCH(int, direction);
    openMenu();
    // The drag takes a difference, so the target is turned into one: from (635, 735) to (50, 100)
    // the step is (-585, -635).
    const QPoint hubNow = m_menu->hubButton()->mapTo(m_parent.get(), QPoint(0, 0));
    dragHub(hubInParent - hubNow);
    waitUntilStill();
    QCOMPARE(m_menu->hubButton()->mapTo(m_parent.get(), QPoint(0, 0)), hubInParent);
    QCOMPARE(m_menu->direction(), direction);
    QVERIFY(m_menu->isRowOpen());

    // The farthest button ends eight steps from the hub, that way.
    const QPoint step[] = {QPoint(0, -75), QPoint(0, 75), QPoint(-75, 0), QPoint(75, 0)};
    // The array above is indexed by the direction's number, so its order has to follow the enum:
    // up, down, left, right.
    const QPoint home = m_menu->buttons().at(kHomeIndex)->pos();
    QCOMPARE(home, m_menu->hubPosition() + 8 * step[direction]);
    const QRect hub = m_menu->hubButton()->geometry();
    const QRect far = m_menu->buttons().at(kHomeIndex)->geometry();
    // The input area must cover the whole row, from the hub to the farthest button, whichever of
    // the two comes first on the axis.
    QCOMPARE(m_menu->mask().boundingRect(), hub.united(far));
}

void TestDesktopModernMenu::drawingButtonsStartTheirTool_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<ToolSelection::Tools>("tool");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QColor halfBlack(Qt::black);
    halfBlack.setAlphaF(0.5);
    QTest::newRow("pen") << kPenIndex << ToolSelection::T_PEN_PEN << 6 << QColor(Qt::black);
    QTest::newRow("highlighter") << kHighlighterIndex << ToolSelection::T_PEN_HIGHTLIGHTER << 6
                                 << halfBlack;
    QTest::newRow("eraser") << kEraserIndex << ToolSelection::T_ERASER_LINE << 40
                            << QColor(Qt::black);
}

void TestDesktopModernMenu::drawingButtonsStartTheirTool()
{
    QFETCH(int, index);
    QFETCH(ToolSelection::Tools, tool);
    QFETCH(int, width);
    QFETCH(QColor, color);
    ToolSelection *tools = ToolSelection::instance();
    // A width and colour that no button uses, so the comparisons below pass only if starting the
    // tool replaced both.
    ToolSelection::ToolParams wide;
    wide.width = 33;
    wide.strokeColor = Qt::red;
    tools->setCurrentParams(wide, false);
    openMenu();

    QTest::mouseClick(m_menu->buttons().at(index), Qt::LeftButton);
    QCOMPARE(tools->currentTool(), tool);
    QCOMPARE(tools->currentParams().width, width);
    QCOMPARE(tools->currentParams().strokeColor, color);
    // The three drawing buttons exclude each other: the clicked one is checked and the other two
    // are not.
    for (int other : {kPenIndex, kHighlighterIndex, kEraserIndex})
        QCOMPARE(m_menu->buttons().at(other)->isChecked(), other == index);

    // The select button ends any tool.
    QTest::mouseClick(m_menu->buttons().at(3), Qt::LeftButton);
    QCOMPARE(tools->currentTool(), ToolSelection::T_NONE);
    QVERIFY(!m_menu->buttons().at(index)->isChecked());
}

void TestDesktopModernMenu::currentPenButtonSwitchesToNoTool()
{
    openMenu();
    ToolSelection *tools = ToolSelection::instance();
    // The pen made current elsewhere checks the button.
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    CustomWidget *pen = m_menu->buttons().at(kPenIndex);
    QVERIFY(pen->isChecked());
    // A click on the button of the tool already in use ends that tool instead of starting it
    // again.
    QTest::mouseClick(pen, Qt::LeftButton);
    QCOMPARE(tools->currentTool(), ToolSelection::T_NONE);
    QVERIFY(!pen->isChecked());
}

void TestDesktopModernMenu::homeClosesAndReturnsToTheWindow()
{
    openMenu();
    QSignalSpy appMode(Settings::instance(), &Settings::switchToAppMode);
    QTest::mouseClick(m_menu->buttons().at(kHomeIndex), Qt::LeftButton);
    // The signal must wait for the closing animation: none right after the click, exactly one when
    // the row is still.
    QCOMPARE(appMode.count(), 0);
    waitUntilStill();
    QCOMPARE(appMode.count(), 1);
    QVERIFY(m_menu->isHidden());
    QVERIFY(m_menu->leftDock()->isHidden());
}

void TestDesktopModernMenu::dockTapWhileOpenFliesThere()
{
    openMenu();
    CustomWidget *dock = m_menu->leftDock();
    QVERIFY(dock->isVisible());
    QVERIFY(dock->isWindow());
    // Created after the first opening, so it counts just the openings caused by the dock taps.
    QSignalSpy opened(m_menu, &DesktopModernMenu::hideApplicationRequest);
    QTest::mouseClick(dock, Qt::LeftButton);
    // First the row closes, then the menu flies, then the row opens again.
    QVERIFY(m_menu->isRowMoving());
    QTRY_VERIFY(m_menu->isFlying());
    // Waiting for the signal reaches the last of the three phases; the wait after it lets the
    // reopening run to its end.
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, kConditionDeadlineMs);
    waitUntilStill();

    const QRect dockRect = dock->geometry();
    const QRect hub(m_menu->hubButton()->mapToGlobal(QPoint(0, 0)), QSize(70, 70));
    // QRect::right is the last column inside the dock, so with a dock from 0 to 39 the hub starts
    // at 49.
    QCOMPARE(hub.left(), dockRect.right() + 10);
    QCOMPARE((hub.top() + hub.bottom()) / 2, dockRect.center().y());
    QVERIFY(m_menu->isRowOpen());
    QVERIFY(m_menu->buttons().at(kHomeIndex)->isVisible());

    // And across to the other side.
    QTest::mouseClick(m_menu->rightDock(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, kConditionDeadlineMs);
    waitUntilStill();
    const QRect right = m_menu->rightDock()->geometry();
    const QPoint hubAt = m_menu->hubButton()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(hubAt.x() + 70 + 10, right.left());
}

void TestDesktopModernMenu::docksFollowTheSetting_data()
{
    QTest::addColumn<bool>("sideDocks");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestDesktopModernMenu::docksFollowTheSetting()
{
    QFETCH(bool, sideDocks);
    Settings::instance()->modernModeSideDocks = sideDocks;
    openMenu();
    const QRect screen = Settings::instance()->currentScreenAvailableGeometry();
    for (CustomWidget *dock : {m_menu->leftDock(), m_menu->rightDock()})
        QCOMPARE(dock->isVisible(), sideDocks);
    if (sideDocks) {
        // 58 is half of the dock's height of 116, which centres it on the available screen area.
        const int y = (screen.top() + screen.bottom()) / 2 - 58;
        QCOMPARE(m_menu->leftDock()->geometry(), QRect(screen.left(), y, 40, 116));
        // A 40 pixel dock whose left side is at right - 39 ends exactly on the last column of the
        // screen.
        QCOMPARE(m_menu->rightDock()->geometry(), QRect(screen.right() - 39, y, 40, 116));
        // Dragging either dock moves both, only up and down, and never off the screen.
        emit m_menu->rightDock()->moveRequest(QPoint(300, -10000));
        QCOMPARE(m_menu->leftDock()->pos(), QPoint(screen.left(), screen.top()));
        QCOMPARE(m_menu->rightDock()->pos(), QPoint(screen.right() - 39, screen.top()));
    }
    // The docks are windows of their own, yet they have to disappear together with the menu.
    m_menu->hide();
    for (CustomWidget *dock : {m_menu->leftDock(), m_menu->rightDock()})
        QVERIFY(dock->isHidden());
}

void TestDesktopModernMenu::rescaleUsesTheWiderSpacing()
{
    openMenu();
    // Moves the menu away from the left edge to x 400, so that x 0 at the end shows it was parked
    // again.
    dragHub(QPoint(400, -300));
    waitUntilStill();
    // uiScale is still 1.0; the signal alone brings the gap of 6. A step is then 76: 8 * 76 + 35 =
    // 643 for the hub and 643 + 608 + 70 = 1321 for the side.
    emit Settings::instance()->scaleUpdateRequest();
    QCOMPARE(m_menu->spacing(), 6);
    QCOMPARE(m_menu->size(), QSize(1321, 1321));
    QCOMPARE(m_menu->hubButton()->pos(), QPoint(643, 643));
    QCOMPARE(m_menu->x(), 0);
}

void TestDesktopModernMenu::ownWindowLeavesItsNeighboursAlone()
{
    // The desktop view's viewport, made before the menu: a window of its own would be opaque.
    auto *viewport = new QWidget(m_parent.get());
    viewport->setGeometry(m_parent->rect());
    viewport->show();
    openMenu();
    // internalWinId reports a native window without creating one; winId would create it and spoil
    // the check.
    QVERIFY(m_menu->internalWinId());
    QVERIFY(!viewport->internalWinId());
    // A sibling made after the menu is checked too, since Qt can turn the siblings of a native
    // widget native as well.
    auto *later = new QWidget(m_parent.get());
    later->show();
    QVERIFY(!later->internalWinId());
}

TAVRIN_TEST_MAIN(TestDesktopModernMenu)
#include "tst_desktopmodernmenu.moc"
