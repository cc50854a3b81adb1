/*
 * Checks how windows are placed, centred and brought back onto a screen. The geometry tests feed
 * plain rectangles to static functions and need no window, while the others ask the shared
 * ScreenDetection instance about real widgets and the platform's screen. The default screen is
 * kept in Settings, which outlives each test, so cleanup() sets it back to 0.
 */
#include "common/testenvironment.h"
#include "core/screendetection.h"
#include "core/settings.h"

#include <QScreen>
#include <QWidget>

// One screen is all the headless platform has; the placement on further screens is worked
// out on given screen rectangles, and on two real X screens by the program's own run test.
class TestScreenDetection : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void placedGeometry_data();
    void placedGeometry();
    void oneScreenLeavesWindowsWhereTheyAre_data();
    void oneScreenLeavesWindowsWhereTheyAre();
    void screenLookUp();
    void oneNamePerScreen();
    void centreOnOwnScreen();
    void geometryInArea_data();
    void geometryInArea();
    void windowComesBackToThePrimaryScreen_data();
    void windowComesBackToThePrimaryScreen();
};

void TestScreenDetection::cleanup()
{
    Settings::instance()->defaultScreen = 0;
}

void TestScreenDetection::placedGeometry_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("center");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QRect>("placed");

    // Its last pixels are x = 3199 and y = 1023, as a QRect ends at left + width - 1; the centre
    // is therefore (2559, 511).
    const QRect second(1920, 0, 1280, 1024);
    QTest::newRow("null area leaves the window")
            << QRect() << QRect(10, 20, 300, 200) << true << false << QRect(10, 20, 300, 200);
    // Splash 640 x 360 on the second monitor: (1920 + 3199) / 2 - 319 and (0 + 1023) / 2 - 179.
    QTest::newRow("centred on the second screen")
            << second << QRect(0, 0, 640, 360) << true << false << QRect(2240, 332, 640, 360);
    QTest::newRow("full takes the area")
            << second << QRect(0, 0, 640, 360) << false << true << second;
    QTest::newRow("full wins over centred")
            << second << QRect(5, 5, 64, 36) << true << true << second;
    QTest::newRow("top-left corner")
            << second << QRect(0, 0, 640, 360) << false << false << QRect(1920, 0, 640, 360);
    // Being too wide costs height as well: 900 would fit into 1024, yet 30 is taken off for the
    // title bar, leaving 870.
    QTest::newRow("too wide is cut to the area less a title bar")
            << second << QRect(0, 0, 2000, 900) << false << false << QRect(1920, 0, 1280, 870);
    // Height is 1024 - 30 = 994. From the centre (2559, 511) go 799 / 2 = 399 to the left and 993
    // / 2 = 496 up, which gives (2160, 15).
    QTest::newRow("too tall is cut and centred")
            << second << QRect(0, 0, 800, 1500) << true << false << QRect(2160, 15, 800, 994);
    // A screen left of the primary one: the halves truncate toward zero.
    QTest::newRow("negative coordinates") << QRect(-1281, -1, 1280, 1024) << QRect(0, 0, 100, 51)
                                          << true << false << QRect(-690, 485, 100, 51);
}

void TestScreenDetection::placedGeometry()
{
    QFETCH(QRect, area);
    QFETCH(QRect, window);
    QFETCH(bool, center);
    QFETCH(bool, full);
    QFETCH(QRect, placed);
    // The 30 is what the rows call a title bar. For the row with negative coordinates the centre
    // is (-1281 - 2) / 2 = -641 and (-1 + 1022) / 2 = 510; less 49 and 25 that gives (-690, 485).
    // Rounding down would give -691.
    QCOMPARE(ScreenDetection::placedGeometry(area, window, center, full, 30), placed);
}

void TestScreenDetection::oneScreenLeavesWindowsWhereTheyAre_data()
{
    QTest::addColumn<int>("defaultScreen");
    QTest::newRow("first screen chosen") << 0;
    QTest::newRow("absent screen chosen") << 1;
}

void TestScreenDetection::oneScreenLeavesWindowsWhereTheyAre()
{
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QFETCH(int, defaultScreen);
    Settings::instance()->defaultScreen = defaultScreen;
    ScreenDetection *detection = ScreenDetection::instance();
    // The rectangle is null with screen 0 chosen as well as with a screen that doesn't exist, and
    // the window must then stay put for both pairs of flags.
    QVERIFY(detection->screenRect(defaultScreen, true).isNull());

    QWidget window;
    window.setGeometry(33, 44, 300, 200);
    detection->placeOnScreen(&window, true, true);
    detection->placeOnScreen(&window, false, false);
    QCOMPARE(window.geometry(), QRect(33, 44, 300, 200));
}

void TestScreenDetection::screenLookUp()
{
    ScreenDetection *detection = ScreenDetection::instance();
    QCOMPARE(detection->screen(0), QGuiApplication::primaryScreen());
    QCOMPARE(detection->screen(1), nullptr);
    QCOMPARE(detection->screen(-2), nullptr);
    Settings::instance()->defaultScreen = 0;
    QCOMPARE(detection->screen(), QGuiApplication::primaryScreen());
    // An absent default screen gives null, not the primary screen, so a caller has to check the
    // result.
    Settings::instance()->defaultScreen = 3;
    QCOMPARE(detection->screen(-1), nullptr);
}

void TestScreenDetection::oneNamePerScreen()
{
    const QStringList names = ScreenDetection::instance()->screenNames();
    QCOMPARE(names.size(), QGuiApplication::screens().size());
    // The headless screen tells no maker or model, and no name either.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen->manufacturer().isEmpty() && screen->model().isEmpty());
    QCOMPARE(names.first(), screen->name().isEmpty() ? QStringLiteral("Screen 1") : screen->name());
}

void TestScreenDetection::centreOnOwnScreen()
{
    QWidget window;
    // Odd sides give the window one middle pixel, so its centre can match the screen's exactly,
    // with no rounding to allow for.
    window.setGeometry(3, 4, 201, 101);
    ScreenDetection::instance()->centerOnOwnScreen(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window.geometry().center(), screen.center());
}

void TestScreenDetection::geometryInArea_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    // (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250; the old position plays no part.
    QTest::newRow("small window is centred")
            << QRect(3000, 50, 200, 100) << QRect(0, 0, 800, 600) << QRect(300, 250, 200, 100);
    // Unlike in placedGeometry(), nothing is taken off for a title bar: 1920 x 1080 becomes the
    // whole 800 x 570.
    QTest::newRow("big window is cut to the area")
            << QRect(-2000, 0, 1920, 1080) << QRect(0, 30, 800, 570) << QRect(0, 30, 800, 570);
}

void TestScreenDetection::geometryInArea()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(ScreenDetection::geometryInArea(window, area), fitted);
}

void TestScreenDetection::windowComesBackToThePrimaryScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("normal window") << false;
    QTest::newRow("full-screen window") << true;
}

void TestScreenDetection::windowComesBackToThePrimaryScreen()
{
    QFETCH(bool, fullScreen);
    // Where a window is left when the monitor to the right of the primary one goes away.
    QWidget window;
    window.setGeometry(2100, 300, 400, 300);
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    // Moving would end the full-screen state; such a window keeps the lost screen's geometry.
    if (!fullScreen)
        window.move(2100, 300);

    ScreenDetection::instance()->moveToPrimaryScreen(&window);
    QScreen *primary = QGuiApplication::primaryScreen();
    // The window system may apply the move later, so the check repeats while events are handled.
    QTRY_VERIFY(primary->availableGeometry().contains(window.geometry()));
    QCOMPARE(window.isFullScreen(), fullScreen);
    // Full screen covers the whole screen, panels included, so it is compared with geometry()
    // instead of availableGeometry(). A normal window is only moved and keeps its size.
    if (fullScreen)
        QTRY_COMPARE(window.geometry(), primary->geometry());
    else
        QCOMPARE(window.size(), QSize(400, 300));
}

TAVRIN_TEST_MAIN(TestScreenDetection)
#include "tst_screendetection.moc"
