/*
 * Checks a teaching clock that shows one time on an analogue and a digital face: its wording, step
 * buttons, hand dragging, hiding and layout. init() builds the clock in a 1200 x 900 window, and
 * both faces start at 3:00, which several tests rely on. User input on one face reports
 * timeChanged and the clock carries the time to the other face, while setTime() is silent, so
 * tests set both faces themselves. The analogue face keeps 24 hours and the digital one folds to 1
 * to 12, so expected times can differ between them. Child widgets are found by object name, so
 * renaming one breaks these tests.
 */
#include "common/testenvironment.h"
#include "instruments/teachingclock.h"
#include "instruments/teachingclockanalog.h"
#include "instruments/teachingclockdigital.h"
#include "instruments/teachingclocktimechanger.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtMath>

#include <memory>

Q_DECLARE_METATYPE(QTime)

namespace {
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Sends the event straight to the widget and returns once it has been handled, so the result can
// be checked on the next line.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    // The buttons still held after the event: none once the left one is released, the left one
    // during a press or a move.
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // A move is caused by no button, so it names none here and carries the held one in the list of
    // buttons instead.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A point of the face that lies exactly at the angle, a little inside the rim.
QPoint pointAt(const TeachingClockAnalog &face, int angle)
{
    // getAngle() works in whole degrees on whole pixels, so a point computed directly may round to
    // a neighbouring angle. The search therefore tries radii from 30 to 45 % of the width, and
    // half a degree to either side, until the face itself confirms the angle.
    const QPointF centre(face.width() * 0.5, face.height() * 0.5);
    for (double radius = face.width() * 0.3; radius < face.width() * 0.45; radius += 1.0) {
        for (double turn = -0.5; turn <= 0.5; turn += 0.05) {
            const double a = qDegreesToRadians(angle + turn);
            // Clock angles start at the top and run clockwise, hence sine for x and minus cosine
            // for y: 90 degrees lies to the right of the centre.
            const QPoint p = (centre + QPointF(radius * qSin(a), -radius * qCos(a))).toPoint();
            if (face.getAngle(p.x(), p.y()) == angle)
                return p;
        }
    }
    // Ends the whole test program, since a wrong point would make the drag tests fail for a
    // misleading reason. The return after it only completes the function.
    qFatal("no point of the face at angle %d", angle);
    return QPoint();
}
} // namespace

class TestTeachingClock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void timeInWords_data();
    void timeInWords();
    void readsTheDigitalTimeAloud();
    void stepControlsMoveBothFaces_data();
    void stepControlsMoveBothFaces();
    void digitalButtonsStepAndKeepTheFacesTogether_data();
    void digitalButtonsStepAndKeepTheFacesTogether();
    void digitalFaceFoldsToTwelveHours();
    void grabbingTheHands_data();
    void grabbingTheHands();
    void draggingTheHourHand();
    void draggingTheMinuteHand();
    void eyeTogglesHideEachFace();
    void followsTheWindowWidth();
    void stepControlLayout();
    void angleOfAPoint_data();
    void angleOfAPoint();

private:
    TeachingClockAnalog *analog() const
    {
        return m_clock->findChild<TeachingClockAnalog *>(QStringLiteral("analogClock"));
    }
    TeachingClockDigital *digital() const
    {
        return m_clock->findChild<TeachingClockDigital *>(QStringLiteral("digitalClock"));
    }
    // Both faces need the call, because setTime() sends no signal and one face would not follow
    // the other.
    void setBothFaces(const QTime &time)
    {
        analog()->setTime(time);
        digital()->setTime(time);
    }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child. cleanup() clears it once the window has deleted the clock.
    TeachingClock *m_clock = nullptr;
};

void TestTeachingClock::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 900);
    m_window->show();
    m_clock = new TeachingClock(m_window.get());
    m_clock->showWidget(false, true);
    QVERIFY(m_clock->isVisible());
}

void TestTeachingClock::cleanup()
{
    m_window.reset();
    m_clock = nullptr;
}

void TestTeachingClock::timeInWords_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("words");

    QTest::newRow("3:00") << QTime(3, 0) << QStringLiteral("three o'clock");
    QTest::newRow("12:00") << QTime(12, 0) << QStringLiteral("twelve o'clock");
    // Hours 0 and 12 read the same, since the words know only twelve hours.
    QTest::newRow("0:00") << QTime(0, 0) << QStringLiteral("twelve o'clock");
    QTest::newRow("12:15") << QTime(12, 15) << QStringLiteral("A quarter past twelve");
    QTest::newRow("0:30") << QTime(0, 30) << QStringLiteral("Half past twelve");
    // After the half hour the words name the next hour, and twelve is followed by one, not
    // thirteen.
    QTest::newRow("12:45") << QTime(12, 45) << QStringLiteral("A quarter to one");
    QTest::newRow("11:45") << QTime(11, 45) << QStringLiteral("A quarter to twelve");
    // A single minute takes the singular, here and in the rows for 4:59 and 12:59.
    QTest::newRow("4:01") << QTime(4, 1) << QStringLiteral("one minute past four");
    QTest::newRow("4:02") << QTime(4, 2) << QStringLiteral("two minutes past four");
    QTest::newRow("4:13") << QTime(4, 13) << QStringLiteral("thriteen minutes past four");
    QTest::newRow("4:47") << QTime(4, 47) << QStringLiteral("thriteen minutes to five");
    QTest::newRow("4:59") << QTime(4, 59) << QStringLiteral("one minute to five");
    QTest::newRow("1:20") << QTime(1, 20) << QStringLiteral("twenty minutes past one");
    // The 40 seconds are dropped, not rounded up to half past.
    QTest::newRow("7:29") << QTime(7, 29, 40) << QStringLiteral("twenty-nine minutes past seven");
    QTest::newRow("5:35") << QTime(5, 35) << QStringLiteral("twenty-five minutes to six");
    QTest::newRow("12:59") << QTime(12, 59) << QStringLiteral("one minute to one");
    // 60 - 31 = 29 minutes are left, and hour 23 leads to twelve.
    QTest::newRow("23:31") << QTime(23, 31) << QStringLiteral("twenty-nine minutes to twelve");
}

void TestTeachingClock::timeInWords()
{
    QFETCH(QTime, time);
    QFETCH(QString, words);
    QCOMPARE(m_clock->timeToText(time), words);
}

void TestTeachingClock::readsTheDigitalTimeAloud()
{
    // The controller connects by signature.
    QVERIFY(m_clock->metaObject()->indexOfSignal("readAloundRequest(QString)") >= 0);
    // The text form of the signal is looked up at run time, the way a connection by signature
    // finds it. A changed parameter type would still compile and only fail here.
    QSignalSpy read(m_clock, SIGNAL(readAloundRequest(QString)));
    QLineEdit *field = m_clock->findChild<QLineEdit *>(QStringLiteral("timeLineEdit"));
    QVERIFY(field->isReadOnly());
    // The field stays empty until the button is clicked; showing the clock does not fill it.
    QCOMPARE(field->text(), QString());

    click(m_clock->findChild<CustomWidget *>(QStringLiteral("buttonCheck")));
    // The three leading spaces are part of the text, in the field and in the signal alike.
    QCOMPARE(field->text(), QStringLiteral("   three o'clock"));
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().toString(), QStringLiteral("   three o'clock"));

    // The analogue face may stand past noon; the words follow the digital face.
    analog()->setTime(QTime(13, 45));
    // The digital face turns 13:45 into 1:45, so the words lead to two.
    digital()->setTime(QTime(13, 45));
    click(m_clock->findChild<CustomWidget *>(QStringLiteral("buttonCheck")));
    QCOMPARE(read.last().first().toString(), QStringLiteral("   A quarter to two"));
}

void TestTeachingClock::stepControlsMoveBothFaces_data()
{
    QTest::addColumn<QString>("changer");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("analogTime");
    QTest::addColumn<QTime>("digitalTime");

    QTest::newRow("-5 min across 12")
            << "changer5min" << false << QTime(12, 3) << QTime(11, 58) << QTime(11, 58);
    // The faces part here: the analogue one goes on to 13:30 while the digital one folds it to
    // 1:30.
    QTest::newRow("+1 hour past noon")
            << "changer1hour" << true << QTime(12, 30) << QTime(13, 30) << QTime(1, 30);
    QTest::newRow("+10 min") << "changer10min" << true << QTime(3, 55) << QTime(4, 5)
                             << QTime(4, 5);
    // 0:10 less 15 minutes wraps back over midnight to 23:55, which the digital face shows as
    // 11:55.
    QTest::newRow("-15 min past midnight")
            << "changer15min" << false << QTime(0, 10) << QTime(23, 55) << QTime(11, 55);
    QTest::newRow("+30 min") << "changer30min" << true << QTime(6, 45) << QTime(7, 15)
                             << QTime(7, 15);
}

void TestTeachingClock::stepControlsMoveBothFaces()
{
    QFETCH(QString, changer);
    QFETCH(bool, forward);
    QFETCH(QTime, from);
    QFETCH(QTime, analogTime);
    QFETCH(QTime, digitalTime);

    setBothFaces(from);
    // Both spies must stay empty: a step moves the two faces directly, and a signal from either
    // could set off a second update.
    QSignalSpy analogSignals(analog(), &TeachingClockAnalog::timeChanged);
    QSignalSpy digitalSignals(digital(), &TeachingClockDigital::timeChanged);
    auto *control = m_clock->findChild<TeachingClockTimeChanger *>(changer);
    click(control->findChild<CustomWidget *>(forward ? QStringLiteral("nextButton")
                                                     : QStringLiteral("prevButton")));
    QCOMPARE(analog()->getTime(), analogTime);
    QCOMPARE(digital()->getTime(), digitalTime);
    QCOMPARE(analogSignals.count(), 0);
    QCOMPARE(digitalSignals.count(), 0);
}

void TestTeachingClock::digitalButtonsStepAndKeepTheFacesTogether_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    // The rows give plain string literals, which Qt Test stores as QString for this column.
    QTest::addColumn<QString>("shown");

    // Below one comes twelve, and the minutes stay as they are.
    QTest::newRow("hour down to 12") << "hourDown" << QTime(1, 15) << QTime(12, 15) << "12 : 15";
    QTest::newRow("hour up past 12") << "hourUp" << QTime(12, 15) << QTime(1, 15) << "01 : 15";
    QTest::newRow("minute up carries") << "minuteUp" << QTime(12, 59) << QTime(1, 0) << "01 : 00";
    // One minute before 1:00 takes an hour with it and ends at 12:59.
    QTest::newRow("minute down borrows")
            << "minuteDown" << QTime(1, 0) << QTime(12, 59) << "12 : 59";
}

void TestTeachingClock::digitalButtonsStepAndKeepTheFacesTogether()
{
    QFETCH(QString, button);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QString, shown);

    setBothFaces(from);
    QSignalSpy changed(digital(), &TeachingClockDigital::timeChanged);
    QSignalSpy analogChanged(analog(), &TeachingClockAnalog::timeChanged);
    click(digital()->findChild<CustomWidget *>(button));
    // One click gives one signal. The analogue face then takes the time over without reporting it,
    // so the faces cannot answer each other in a loop.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(digital()->getTime(), to);
    QCOMPARE(digital()->displayText(), shown);
    QCOMPARE(analog()->getTime(), to);
    QCOMPARE(analogChanged.count(), 0);
}

void TestTeachingClock::digitalFaceFoldsToTwelveHours()
{
    TeachingClockDigital &face = *digital();
    QCOMPARE(face.getTime(), QTime(3, 0));
    QCOMPARE(face.displayText(), QStringLiteral("03 : 00"));
    QSignalSpy changed(&face, &TeachingClockDigital::timeChanged);
    // Hour 0 is stored as 12, not just drawn that way: getTime() returns 12:40 as well.
    face.setTime(QTime(0, 40));
    QCOMPARE(face.displayText(), QStringLiteral("12 : 40"));
    QCOMPARE(face.getTime(), QTime(12, 40));
    face.setTime(QTime(13, 5, 30, 250));
    QCOMPARE(face.displayText(), QStringLiteral("01 : 05"));
    // Seconds and milliseconds are cut to zero along with the fold from 13 to 1.
    QCOMPARE(face.getTime(), QTime(1, 5, 0, 0));
    QCOMPARE(changed.count(), 0);

    // Buttons laid out for the window's first size.
    QCOMPARE(face.size(), QSize(200, 120));
    const auto *display = face.findChild<CustomWidget *>(QStringLiteral("display"));
    // The display leaves 18 pixels free above and below: 18 + 84 + 18 = 120.
    QCOMPARE(display->geometry(), QRect(0, 18, 200, 84));
    QCOMPARE(display->textPixelSize(), 54);
    // The hour buttons are centred on a quarter of the width, 40 + 10 = 50 of 200, and the minute
    // buttons on three quarters, 150. The lower row ends at the bottom edge: 107 + 13 = 120.
    QCOMPARE(face.findChild<QWidget *>(QStringLiteral("hourUp"))->geometry(), QRect(40, 0, 20, 13));
    QCOMPARE(face.findChild<QWidget *>(QStringLiteral("minuteDown"))->geometry(),
             QRect(140, 107, 20, 13));
}

void TestTeachingClock::grabbingTheHands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("pressAngle");
    QTest::addColumn<int>("dragAngle");
    QTest::addColumn<QTime>("after");

    // A drag to the angle shows which hand the press took.
    QTest::newRow("minute hand at 12") << QTime(3, 0) << 0 << 60 << QTime(3, 10);
    // Neither hand points down at 3:00, so the press takes nothing and the drag has no effect.
    QTest::newRow("nothing below") << QTime(3, 0) << 180 << 240 << QTime(3, 0);
    // At 3:30 the hour hand stands at 3 * 30 + 15 = 105 degrees. At 195 = 6 * 30 + 15 it means
    // 6:30, and the minutes are kept.
    QTest::newRow("leaning hour hand") << QTime(3, 30) << 105 << 195 << QTime(6, 30);
    // The minute hand stands at 90 degrees and the hour hand at 97.5, near enough for both to be
    // in reach. The minute hand goes first: 120 / 6 = 20.
    QTest::newRow("overlap takes the minute") << QTime(3, 15) << 90 << 120 << QTime(3, 20);
}

void TestTeachingClock::grabbingTheHands()
{
    QFETCH(QTime, time);
    QFETCH(int, pressAngle);
    QFETCH(int, dragAngle);
    QFETCH(QTime, after);

    setBothFaces(time);
    TeachingClockAnalog *face = analog();
    sendMouse(face, QEvent::MouseButtonPress, pointAt(*face, pressAngle));
    sendMouse(face, QEvent::MouseMove, pointAt(*face, dragAngle));
    sendMouse(face, QEvent::MouseButtonRelease, pointAt(*face, dragAngle));
    QCOMPARE(face->getTime(), after);
    // The window keeps the digital face with the hands.
    QCOMPARE(digital()->getTime(),
             QTime(after.hour() % 12 == 0 ? 12 : after.hour() % 12, after.minute()));
}

void TestTeachingClock::draggingTheHourHand()
{
    TeachingClockAnalog *face = analog();
    QSignalSpy changed(face, &TeachingClockAnalog::timeChanged);
    // At the starting time of 3:00 the hour hand stands at 90 degrees.
    sendMouse(face, QEvent::MouseButtonPress, pointAt(*face, 90));
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 100));
    QCOMPARE(face->getTime(), QTime(3, 0));
    // Every move inside an hour's window reports, also when the hour stays.
    QCOMPARE(changed.count(), 1);
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 180));
    // 180 / 30 = 6.
    QCOMPARE(face->getTime(), QTime(6, 0));
    QCOMPARE(changed.count(), 2);

    // With the minute at 0, 346 to 359 degrees lie in no hour's window.
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 350));
    QCOMPARE(face->getTime(), QTime(6, 0));
    QCOMPARE(changed.count(), 2);
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 2));
    // The top of the face gives hour 0 here, not 12.
    QCOMPARE(face->getTime(), QTime(0, 0));
    sendMouse(face, QEvent::MouseButtonRelease, pointAt(*face, 2));

    // Released: moves change nothing.
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 90));
    QCOMPARE(face->getTime(), QTime(0, 0));
    // The moves to 100, 180 and 2 degrees counted. The one to 350 and the one after the release
    // did not.
    QCOMPARE(changed.count(), 3);
}

void TestTeachingClock::draggingTheMinuteHand()
{
    TeachingClockAnalog *face = analog();
    face->setTime(QTime(3, 59));
    // Minute 59 stands at 59 * 6 = 354 degrees.
    sendMouse(face, QEvent::MouseButtonPress, pointAt(*face, 354));
    // Past 12 o'clock the hour stays.
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 1));
    QCOMPARE(face->getTime(), QTime(3, 0));
    // 358 and 359 degrees lie in no minute's window.
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 359));
    QCOMPARE(face->getTime(), QTime(3, 0));
    // On a shared edge the lower minute wins.
    sendMouse(face, QEvent::MouseMove, pointAt(*face, 9));
    // 9 degrees is halfway between minute 1 at 6 and minute 2 at 12.
    QCOMPARE(face->getTime(), QTime(3, 1));
    sendMouse(face, QEvent::MouseButtonRelease, pointAt(*face, 9));

    QSignalSpy changed(face, &TeachingClockAnalog::timeChanged);
    face->setTime(QTime(13, 0));
    // The analogue face keeps hour 13, although its hands look the same as at one o'clock.
    QCOMPARE(face->getTime(), QTime(13, 0));
    QCOMPARE(changed.count(), 0);
}

void TestTeachingClock::eyeTogglesHideEachFace()
{
    auto *analogToggle = m_clock->findChild<CustomWidget *>(QStringLiteral("analogToggle"));
    auto *digitalToggle = m_clock->findChild<CustomWidget *>(QStringLiteral("digitalToggle"));
    QVERIFY(analogToggle->isChecked());
    QVERIFY(digitalToggle->isChecked());

    click(analogToggle);
    QVERIFY(!analog()->isVisible());
    QVERIFY(digital()->isVisible());
    click(analogToggle);
    QVERIFY(analog()->isVisible());

    click(digitalToggle);
    QVERIFY(!digital()->isVisible());
    QVERIFY(analog()->isVisible());

    // Hiding and showing the window keeps the faces as they were.
    m_clock->hideWidget();
    m_clock->showWidget(false, true);
    // The clock is visible again at this point, so a hidden digital face can only come from its
    // toggle.
    QVERIFY(!digital()->isVisible());
    QVERIFY(analog()->isVisible());
}

void TestTeachingClock::followsTheWindowWidth()
{
    m_clock->resize(1000, 900);
    // At this width both faces are twice the size that other tests find at the start, 255 x 255
    // and 200 x 120.
    QCOMPARE(analog()->size(), QSize(510, 510));
    QCOMPARE(digital()->size(), QSize(400, 240));
    QCOMPARE(m_clock->findChild<QWidget *>(QStringLiteral("changer1hour"))->size(),
             QSize(180, 100));
    auto *check = m_clock->findChild<CustomWidget *>(QStringLiteral("buttonCheck"));
    QCOMPARE(check->size(), QSize(350, 80));
    QCOMPARE(check->textPixelSize(), 32);
    auto *field = m_clock->findChild<QLineEdit *>(QStringLiteral("timeLineEdit"));
    // The field takes what the 350 pixel button and three gaps of 7 leave over: 629 pixels.
    QCOMPARE(field->size(), QSize(1000 - 350 - 7 - 7 - 7, 80));
    QCOMPARE(field->font().pixelSize(), 32);
    auto *digitalToggle = m_clock->findChild<CustomWidget *>(QStringLiteral("digitalToggle"));
    // Ends 5 pixels before the right edge: 935 + 60 = 995.
    QCOMPARE(digitalToggle->geometry(), QRect(1000 - 60 - 5, 55, 60, 60));
}

void TestTeachingClock::stepControlLayout()
{
    // Has no parent, so it is a window of its own and must be shown and exposed before its layout
    // is measured.
    TeachingClockTimeChanger changer;
    changer.setText(QStringLiteral("5 Minutes"));
    QCOMPARE(changer.text(), QStringLiteral("5 Minutes"));
    changer.resize(90, 50);
    changer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&changer, kConditionDeadlineMs));
    auto *caption = changer.findChild<CustomWidget *>(QStringLiteral("caption"));
    QCOMPARE(caption->textPixelSize(), 15);
    QCOMPARE(changer.findChild<QWidget *>(QStringLiteral("prevButton"))->size(), QSize(20, 20));
    QCOMPARE(changer.findChild<QWidget *>(QStringLiteral("nextButton"))->size(), QSize(20, 20));

    QSignalSpy back(&changer, &TeachingClockTimeChanger::prevButtonClicked);
    QSignalSpy forward(&changer, &TeachingClockTimeChanger::nextButtonClicked);
    click(changer.findChild<CustomWidget *>(QStringLiteral("prevButton")));
    QCOMPARE(back.count(), 1);
    QCOMPARE(forward.count(), 0);
}

void TestTeachingClock::angleOfAPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("angle");

    // A face of 255 x 255 has its centre at (127, 127).
    QTest::newRow("centre") << QPoint(127, 127) << 0;
    QTest::newRow("12 o'clock") << QPoint(127, 20) << 0;
    QTest::newRow("3 o'clock") << QPoint(200, 127) << 90;
    QTest::newRow("6 o'clock") << QPoint(127, 200) << 180;
    QTest::newRow("9 o'clock") << QPoint(20, 127) << 270;
    // 50 to the right and 50 up from the centre, exactly between 12 and 3 o'clock.
    QTest::newRow("half past 1") << QPoint(177, 77) << 45;
    QTest::newRow("half past 4") << QPoint(177, 177) << 135;
    QTest::newRow("half past 7") << QPoint(77, 177) << 225;
    QTest::newRow("half past 10") << QPoint(77, 77) << 315;
}

void TestTeachingClock::angleOfAPoint()
{
    QFETCH(QPoint, point);
    QFETCH(int, angle);
    // The points in the table are meant for this size, so a different starting size should fail
    // here and not as a wrong angle.
    QCOMPARE(analog()->size(), QSize(255, 255));
    QCOMPARE(analog()->getAngle(point.x(), point.y()), angle);
}

TAVRIN_TEST_MAIN(TestTeachingClock)
#include "tst_teachingclock.moc"
