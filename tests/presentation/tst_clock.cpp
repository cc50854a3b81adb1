#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "presentation/clock.h"
#include "presentation/clockwidget.h"

#include <QtMath>

namespace {

// The pixel of the face at a distance from its centre, in the direction of a clock angle.
QColor colourAt(const QImage &face, double angle, double distance)
{
    const double a = qDegreesToRadians(angle);
    const QPointF centre(face.width() / 2, face.height() / 2);
    const QPoint at = (centre + QPointF(qSin(a), -qCos(a)) * distance).toPoint();
    return face.pixelColor(at);
}

// The hour and minute hands are near-black grey; the plain stand-in bars are black.
bool isHandInk(const QColor &c)
{
    return c.red() >= 20 && c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

bool isSecondHandRed(const QColor &c)
{
    return c.red() > 180 && c.green() < 120 && c.blue() < 120;
}
} // namespace

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setInterfaceScale(1.0); }

    void handsStandAtTheTime_data();
    void handsStandAtTheTime();
    void panelSitsLeftOfTheParentsMiddle();
    void showRunsTheClockAndCloseStopsIt();
    void handPicturesStandAtTheTime();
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

void TestClock::handPicturesStandAtTheTime()
{
    QWidget window;
    window.resize(1000, 800);
    Clock clock(&window);
    ClockWidget *face = clock.face();
    face->setTimeSource([] { return QTime(15, 30, 45); });
    const QImage shown = face->grab().toImage();
    QCOMPARE(shown.size(), QSize(240, 240));

    // The hands' own pictures (the dark hour and minute hands, the red second hand), each
    // along its angle, and nothing of them where no hand stands.
    QVERIFY(isHandInk(colourAt(shown, 105, 40)));
    QVERIFY(isHandInk(colourAt(shown, 180, 60)));
    QVERIFY(isSecondHandRed(colourAt(shown, 270, 80)));
    QVERIFY(isSecondHandRed(colourAt(shown, 270, 100)));
    for (double empty : {0.0, 45.0, 135.0, 225.0, 315.0})
        QCOMPARE(colourAt(shown, empty, 50), QColor(Qt::white));

    // Larger, the hands are the pictures scaled with the face: the second hand reaches further.
    setInterfaceScale(1.5);
    const QImage larger = face->grab().toImage();
    QCOMPARE(larger.size(), QSize(360, 360));
    QVERIFY(isHandInk(colourAt(larger, 105, 60)));
    QVERIFY(isHandInk(colourAt(larger, 180, 90)));
    QVERIFY(isSecondHandRed(colourAt(larger, 270, 125)));

    // Back at the first scale the hands are taken from the resources again, not shrunk from
    // the larger copies: the face looks exactly as it did.
    setInterfaceScale(1.0);
    QCOMPARE(face->grab().toImage(), shown);
}

TAVRIN_TEST_MAIN(TestClock)
#include "tst_clock.moc"
