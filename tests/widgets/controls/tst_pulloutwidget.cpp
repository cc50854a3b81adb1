// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/pulloutwidget.h"

#include <QSignalSpy>

// The side handles: where they sit for each menu position, when they hide, and the panel
// they slide.
class TestPullOutWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void placement_data();
    void placement();
    void tooLowWindowHidesTheHandle();
    void desktopHandleSwitchesUntilDisconnected();
    void tappingSlidesThePanelInAndOut();
};

void TestPullOutWidget::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    settings->uiScale = 1.0;
}

void TestPullOutWidget::placement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("menuPosition");
    QTest::addColumn<int>("menuHeight");
    QTest::addColumn<QPoint>("position");
    // Board 1000 x 800 (with the menu height added for the menus at the top or bottom).
    QTest::newRow("resource bank, menu at the bottom") << 1 << 0 << 100 << QPoint(0, 159);
    QTest::newRow("resource bank, menu at the top") << 1 << 1 << 100 << QPoint(0, 259);
    QTest::newRow("resource bank, menu at the left") << 1 << 2 << 0 << QPoint(960, 160);
    QTest::newRow("resource bank, menu at the right") << 1 << 3 << 0 << QPoint(0, 160);
    QTest::newRow("session tools, menu at the bottom") << 0 << 0 << 100 << QPoint(0, 359);
    QTest::newRow("desktop, menu at the right") << 2 << 3 << 0 << QPoint(0, 560);
}

void TestPullOutWidget::placement()
{
    QFETCH(int, kind);
    QFETCH(int, menuPosition);
    QFETCH(int, menuHeight);
    QFETCH(QPoint, position);
    Settings::instance()->modernMenuPos = menuPosition;
    QWidget board;
    board.resize(1000, 800 + menuHeight);
    auto *handle = new PullOutWidget(&board);
    QCOMPARE(handle->size(), QSize(40, 82));
    handle->setKind(kind, menuHeight, 0, nullptr);
    board.show();
    QCOMPARE(handle->pos(), position);
    QVERIFY(handle->isVisible());
}

void TestPullOutWidget::tooLowWindowHidesTheHandle()
{
    QWidget board;
    board.resize(600, 327);
    auto *handle = new PullOutWidget(&board);
    handle->setKind(PullOutWidget::ResourceBank, 0, 0, nullptr);
    board.show();
    QVERIFY(!handle->isVisible());
    board.resize(600, 328);
    handle->updatePos(0, 0);
    QVERIFY(handle->isVisible());
}

void TestPullOutWidget::desktopHandleSwitchesUntilDisconnected()
{
    QWidget board;
    board.resize(600, 600);
    auto *handle = new PullOutWidget(&board);
    handle->setKind(PullOutWidget::DesktopMode, 0, 0, nullptr);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy desktop(Settings::instance(), &Settings::switchToDesktopMode);

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(desktop.size(), 1);
    handle->disconnectHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(desktop.size(), 1);
    handle->connectHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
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
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QCOMPARE(handle->x(), 0);

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    QTRY_COMPARE(handle->x(), panel->geometry().right());

    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(handle->x(), 0);
}

TAVRIN_TEST_MAIN(TestPullOutWidget)
#include "tst_pulloutwidget.moc"
