/*
 * Builds a bar inside a 1280 by 800 window that is never shown, then checks where it lies, how it
 * moves and which signals it passes on. The tests drive it through its own methods or by emitting
 * the signals of its panels, and watch the bar's signals with spies. The position is held by the
 * bar and, for kind 0, also written to the shared settings, so init() has to reset those before
 * each test. The window is the parent of the bar and deletes it, which is why the bars are created
 * with a plain new.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "pages/pagesdialog.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

// The bar docks along each window edge, keeps its geometry and the pages pop-up's slide for
// that edge, and its two kinds differ in the panels they carry and in what they remember.
class TestModernMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void barGeometryFollowsTheEdge_data();
    void barGeometryFollowsTheEdge();
    void fourMovesReturnToTheStart();
    void splitViewBarHasNoNavigationAndKeepsSettings();
    void noToolDialogMeansNoExtent();
    void blockingKeepsZoomAndUnblockingRestoresTheButtons();

private:
    std::unique_ptr<QWidget> makeWindow() const;
};

// The bottom position set here is also an expected value:
// splitViewBarHasNoNavigationAndKeepsSettings() checks that it is still there after a kind 1 bar
// has moved four times.
void TestModernMenu::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->modernButtonsDescription = true;
    settings->modernMenuPos = MP_BOTTOM;
}

// The expected rectangles are worked out from this size, so changing it means changing the data
// rows and the 1280 in the pages calculation.
std::unique_ptr<QWidget> TestModernMenu::makeWindow() const
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(0, 0, 1280, 800);
    return window;
}

// The bar is 77 high with captions and 60 without, so at the bottom it starts at 800 - 77 = 723 or
// 800 - 60 = 740. At the sides it is 50 wide, and on the right it starts at 1280 - 50 = 1230.
void TestModernMenu::barGeometryFollowsTheEdge_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<QRect>("bar");
    // The pages pop-up's band as (hidden x, shown x, y, height); its width is its own.
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("bottom, captions")
            << int(MP_BOTTOM) << true << QRect(0, 723, 1280, 77) << QList<int>{1280, -1, 0, 723};
    QTest::newRow("bottom, no captions")
            << int(MP_BOTTOM) << false << QRect(0, 740, 1280, 60) << QList<int>{1280, -1, 0, 740};
    QTest::newRow("top") << int(MP_TOP) << true << QRect(0, 0, 1280, 77)
                         << QList<int>{1280, -1, 77, 723};
    QTest::newRow("left") << int(MP_LEFT) << true << QRect(0, 0, 50, 800)
                          << QList<int>{1280, -1, 0, 800};
    // With the bar on the right the pages wait beyond the left edge and slide in to x 0.
    QTest::newRow("right") << int(MP_RIGHT) << false << QRect(1230, 0, 50, 800)
                           << QList<int>{-2, 0, 0, 800};
}

void TestModernMenu::barGeometryFollowsTheEdge()
{
    QFETCH(int, position);
    QFETCH(bool, captions);
    QFETCH(QRect, bar);
    QFETCH(QList<int>, pages);
    Settings::instance()->modernButtonsDescription = captions;
    std::unique_ptr<QWidget> window = makeWindow();
    auto *menu = new ModernMenu(window.get(), 0, static_cast<ModernMenuPos>(position),
                                ToolSelection::instance());
    menu->updateMenu();
    QCOMPARE(menu->geometry(), bar);

    // -1 stands for "flush with the right edge", -2 for "just beyond the left edge".
    const int w = menu->pagesDialog()->width();
    // Turns a code from the data rows into an x. For a pop-up 300 wide, -1 gives 980 and -2 gives
    // -300; other values, such as 1280 or 0, are used as they are.
    const auto x = [w](int code) { return code == -1 ? 1280 - w : code == -2 ? -w : code; };
    QCOMPARE(menu->pagesDialog()->geometry(), QRect(x(pages.at(0)), pages.at(2), w, pages.at(3)));
    menu->pagesDialog()->showWidget(false, false);
    // Polled, because the pop-up need not have reached its shown place when showWidget() returns.
    QTRY_COMPARE(menu->pagesDialog()->geometry(),
                 QRect(x(pages.at(1)), pages.at(2), w, pages.at(3)));
}

void TestModernMenu::fourMovesReturnToTheStart()
{
    std::unique_ptr<QWidget> window = makeWindow();
    auto *menu = new ModernMenu(window.get(), 0, MP_BOTTOM, ToolSelection::instance());
    QSignalSpy moved(menu, &ModernMenu::updatePullOutButtonsPosRequest);
    const QList<int> expected{MP_TOP, MP_LEFT, MP_RIGHT, MP_BOTTOM};
    for (int step = 0; step < expected.size(); ++step) {
        menu->moveMenu();
        QCOMPARE(int(menu->position()), expected.at(step));
        QCOMPARE(Settings::instance()->modernMenuPos, expected.at(step));
        QCOMPARE(moved.count(), step + 1);
        // Saved and then read back through a separate QSettings object, so the check covers the
        // file on disk and not only the value in memory.
        Settings::instance()->saveSettings();
        QSettings stored(QDir(Settings::instance()->settingsPath())
                                 .filePath(QStringLiteral("settings.data")),
                         QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("modernMenuPos")).toInt(), expected.at(step));
    }
    QCOMPARE(menu->geometry(), QRect(0, 723, 1280, 77));
}

void TestModernMenu::splitViewBarHasNoNavigationAndKeepsSettings()
{
    std::unique_ptr<QWidget> window = makeWindow();
    auto *menu = new ModernMenu(window.get(), 1, MP_LEFT, ToolSelection::instance());
    QVERIFY(!menu->navigationPanel());
    QVERIFY(!menu->findChild<ModernMenuNavigation *>());
    QCOMPARE(menu->toolsPanel()->findChildren<ModernMenuButton *>().size(), 11);
    QSignalSpy closed(menu, &ModernMenu::closeSplitScreen);
    emit menu->pagePanel()->closeSplitScreen();
    QCOMPARE(closed.count(), 1);

    // The moves go on from the left: right, bottom, top and left again. The bar itself does move,
    // but the stored position of the main bar must not follow it.
    for (int step = 0; step < 4; ++step)
        menu->moveMenu();
    QCOMPARE(int(menu->position()), int(MP_LEFT));
    QCOMPARE(Settings::instance()->modernMenuPos, int(MP_BOTTOM));
}

void TestModernMenu::noToolDialogMeansNoExtent()
{
    std::unique_ptr<QWidget> window = makeWindow();
    auto *menu = new ModernMenu(window.get(), 0, MP_BOTTOM, ToolSelection::instance());
    QCOMPARE(menu->visibleToolButtonWidth(), 0);
    QCOMPARE(menu->visibleToolDialogWidth(), 0);
}

void TestModernMenu::blockingKeepsZoomAndUnblockingRestoresTheButtons()
{
    std::unique_ptr<QWidget> window = makeWindow();
    auto *menu = new ModernMenu(window.get(), 0, MP_BOTTOM, ToolSelection::instance());
    QSignalSpy zoomIn(menu, &ModernMenu::zoomInRequest);
    QSignalSpy moves(menu, &ModernMenu::updatePullOutButtonsPosRequest);

    // Blocking lets zoom through, so the count becomes 1, but drops the request to move, so the
    // bar stays at the bottom. disableConnections(false) then stops zoom as well, and the count
    // remains 1.
    menu->setUiBlocked(true);
    emit menu->toolsPanel()->zoomInRequest();
    QCOMPARE(zoomIn.count(), 1);
    emit menu->pagePanel()->moveMenuRequest();
    QCOMPARE(int(menu->position()), int(MP_BOTTOM));

    menu->disableConnections(false);
    emit menu->toolsPanel()->zoomInRequest();
    QCOMPARE(zoomIn.count(), 1);

    // Enabling twice must not double any forward.
    menu->enableConnections();
    // A doubled connection would show in both checks: one zoom request would raise the count from
    // 1 to 3 instead of 2, and one move request would move the bar twice, past the top to the
    // left.
    menu->enableConnections();
    emit menu->toolsPanel()->zoomInRequest();
    QCOMPARE(zoomIn.count(), 2);
    const int before = moves.count();
    emit menu->pagePanel()->moveMenuRequest();
    QCOMPARE(int(menu->position()), int(MP_TOP));
    QCOMPARE(moves.count(), before + 1);
}

TAVRIN_TEST_MAIN(TestModernMenu)
#include "tst_modernmenu.moc"
