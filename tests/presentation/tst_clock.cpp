#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "presentation/clock.h"
#include "presentation/clockwidget.h"

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setInterfaceScale(1.0); }

    void handsStandAtTheTime_data();
    void handsStandAtTheTime();
    void panelSitsLeftOfTheParentsMiddle();
    void showRunsTheClockAndCloseStopsIt();
};

void TestClock::handsStandAtTheTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hour");
    QTest::addColumn<double>("minute");
    QTest::addColumn<double>("second");
    QTest::newRow("15:30:45") << QTime(15, 30, 45) << 105.0 << 180.0 << 270.0;
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("noon") << QTime(12, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("last second of the day") << QTime(23, 59, 59) << 359.5 << 354.0 << 354.0;
    QTest::newRow("morning") << QTime(9, 15, 5) << 277.5 << 90.0 << 30.0;
}

void TestClock::handsStandAtTheTime()
{
    QFETCH(QTime, time);
    QFETCH(double, hour);
    QFETCH(double, minute);
    QFETCH(double, second);
    ClockWidget face;
    QCOMPARE(face.hourAngle(time), hour);
    QCOMPARE(face.minuteAngle(time), minute);
    QCOMPARE(face.secondAngle(time), second);
}

void TestClock::panelSitsLeftOfTheParentsMiddle()
{
    QWidget window;
    window.resize(1000, 800);
    Clock clock(&window);
    QCOMPARE(clock.geometry(), QRect(300, 250, 240, 300));
    QCOMPARE(clock.face()->size(), QSize(240, 240));

    setInterfaceScale(1.5);
    QCOMPARE(clock.geometry(), QRect(200, 175, 360, 450));
    QCOMPARE(clock.face()->size(), QSize(360, 360));
    // Going back to the first scale gives the first place and size again.
    setInterfaceScale(1.0);
    QCOMPARE(clock.geometry(), QRect(300, 250, 240, 300));
}

void TestClock::showRunsTheClockAndCloseStopsIt()
{
    QWidget window;
    window.resize(1000, 800);
    window.show();
    Clock clock(&window);
    QVERIFY(!clock.isVisible());
    clock.showClock();
    QVERIFY(clock.isVisible());
    QVERIFY(clock.face()->isRunning());
    clock.hideClock();
    QVERIFY(!clock.face()->isRunning());
    QTRY_VERIFY(!clock.isVisible());
}

TAVRIN_TEST_MAIN(TestClock)
#include "tst_clock.moc"
