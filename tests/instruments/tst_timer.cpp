/*
 * Drives a Timer through simulated clicks on its own buttons and digit cards, then checks the
 * display, the target, the running state and the two sound cues. A fresh board and Timer are built
 * before each test and destroyed after it, so tests share no widget state. The usual path is to
 * enter the setting state, type a time, leave that state, press Start and then step the clock by
 * hand. Leaving the setting state before Start matters, because that is when the typed time
 * becomes the target or the starting value.
 */
#include "common/interfacescale.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "instruments/numberwidget.h"
#include "instruments/soundcue.h"
#include "instruments/timer.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
// Object names of the cards, most significant digit first. display() joins the cards in this order
// and enterTime() pairs digit i with name i, so reordering the list would break both.
const QStringList kSpinners
        = {QStringLiteral("hourTen"), QStringLiteral("hourUnit"), QStringLiteral("minTen"),
           QStringLiteral("minUnit"), QStringLiteral("secTen"),   QStringLiteral("secUnit")};

// Looks the card up by object name. findChild returns null for a name that doesn't exist, and the
// callers use the result without checking.
NumberWidget *spinner(Timer &timer, const QString &name)
{
    return timer.findChild<NumberWidget *>(name);
}

// The object names of the two mode buttons run opposite to the mode they select: "buttonCountDown"
// is checked while the timer counts up, and clicking "buttonCountUp" from there starts counting
// down.
CustomWidget *control(Timer &timer, const char *name)
{
    return timer.findChild<CustomWidget *>(QLatin1String(name));
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The six digit cards as the class reads them, "hhmmss".
QString display(Timer &timer)
{
    QString text;
    for (const QString &name : kSpinners)
        text += spinner(timer, name)->valueText();
    return text;
}

// Types a time "hhmmss" with the cards' up arrows, as a teacher does in the setting state.
void enterTime(Timer &timer, const QString &digits)
{
    // Each card is clicked up until it shows its digit, so it may start anywhere and wrap round.
    // The digit must be one the card can reach: the tens of seconds go from 5 back to 0, so a 7
    // there would loop forever. A failed QVERIFY leaves only this helper, and the calling test
    // runs on.
    for (int i = 0; i < kSpinners.size(); ++i) {
        NumberWidget *card = spinner(timer, kSpinners.at(i));
        CustomWidget *up = card->findChild<CustomWidget *>(QStringLiteral("up"));
        QVERIFY(up->isVisible());
        while (card->value() != digits.at(i).digitValue())
            click(up);
    }
}

QTimer *tickTimer(Timer &timer)
{
    return timer.findChild<QTimer *>(QStringLiteral("tickTimer"));
}

// One second of the running clock: the tick timer fires once.
void tick(Timer &timer)
{
    // Emits the timeout signal through the meta-object instead of waiting a real second, so a test
    // steps the clock exactly as often as it calls this. The clock must be active, which also
    // catches a tick asked for while paused or stopped.
    QTimer *clock = tickTimer(timer);
    QVERIFY(clock->isActive());
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout"));
}
} // namespace

// Qt Test runs the private slots as test functions, with init() before and cleanup() after each
// one.
class TestTimer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensIdleInCountUpMode();
    void countsUpToTheTargetAndRings();
    void countsDownWithBorrowAndEndsWithTheAlarm();
    void pauseResumeAndStop();
    void settingDigitsDoesNotCarry();
    void modeButtonsAreExclusive();
    void targetLeftFromCountingUpDoesNotEndACountDown();
    void closingByKeyKeepsCountingButCloseButtonStops();
    void unknownSenderIsLogged();
    void followsTheInterfaceScale();

private:
    // Owns the whole widget tree. The Timer is its child and the cues are found beneath the Timer,
    // so the raw pointers below are borrowed and must not be deleted.
    std::unique_ptr<QWidget> m_board;
    Timer *m_timer = nullptr;
    SoundCue *m_bell = nullptr;
    SoundCue *m_alarm = nullptr;
};

void TestTimer::init()
{
    m_board = std::make_unique<QWidget>();
    m_board->resize(900, 700);
    m_board->show();
    m_timer = new Timer(m_board.get());
    m_bell = m_timer->findChild<SoundCue *>(QStringLiteral("bell"));
    m_alarm = m_timer->findChild<SoundCue *>(QStringLiteral("alarm"));
    // A failure in init() makes Qt Test skip the test function, so the tests can use both cues
    // without checking them.
    QVERIFY(m_bell && m_alarm);
    QCOMPARE(m_bell->path(), QStringLiteral(":/sounds/sounds/Bell.wav"));
    QCOMPARE(m_alarm->path(), QStringLiteral(":/sounds/sounds/Alarm.wav"));
    // The sounds ship with the program.
    QVERIFY(QFile::exists(m_bell->path()));
    QVERIFY(QFile::exists(m_alarm->path()));
    m_timer->showTimer();
}

void TestTimer::cleanup()
{
    m_board.reset();
    m_timer = nullptr;
}

void TestTimer::opensIdleInCountUpMode()
{
    QVERIFY(m_timer->isVisible());
    QVERIFY(control(*m_timer, "buttonCountDown")->isChecked());
    QVERIFY(!control(*m_timer, "buttonCountUp")->isChecked());
    QVERIFY(!m_timer->isCountingDown());
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
    // -1 stands for no target. Counting up then has no end, which is why the three ticks below
    // ring nothing.
    QCOMPARE(m_timer->target(), -1);
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QCOMPARE(tickTimer(*m_timer)->interval(), 1000);

    // Nothing to count up to: Start counts up from 00:00:00, without a bell, until stopped.
    QSignalSpy bells(m_bell, &SoundCue::played);
    click(control(*m_timer, "buttonStart"));
    QVERIFY(!m_timer->isEditing());
    QVERIFY(m_timer->isRunning());
    QVERIFY(tickTimer(*m_timer)->isActive());
    for (int second = 1; second <= 3; ++second)
        tick(*m_timer);
    QCOMPARE(display(*m_timer), QStringLiteral("000003"));
    QCOMPARE(bells.count(), 0);
    click(control(*m_timer, "buttonStop"));
    QVERIFY(!m_timer->isRunning());
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));

    // Opening again drops the setting state.
    click(control(*m_timer, "buttonSettings"));
    QVERIFY(m_timer->isEditing());
    QVERIFY(control(*m_timer, "buttonSettings")->isChecked());
    QVERIFY(spinner(*m_timer, QStringLiteral("secUnit"))
                    ->findChild<CustomWidget *>(QStringLiteral("up"))
                    ->isVisible());
    // Called while the setting state is still on, to show that opening the timer leaves that state
    // and unchecks its button.
    m_timer->showTimer();
    QVERIFY(!m_timer->isEditing());
    QVERIFY(!control(*m_timer, "buttonSettings")->isChecked());
}

void TestTimer::countsUpToTheTargetAndRings()
{
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("000010"));
    click(control(*m_timer, "buttonSettings"));
    QCOMPARE(m_timer->target(), 10);
    // When counting up, the typed time moves into the target and the cards go back to zero, ready
    // to count towards it.
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));

    QSignalSpy bells(m_bell, &SoundCue::played);
    QSignalSpy alarms(m_alarm, &SoundCue::played);
    click(control(*m_timer, "buttonStart"));
    QVERIFY(m_timer->isRunning());
    QVERIFY(!control(*m_timer, "buttonCountUp")->isEnabled());

    // Stops at 9 because the tenth tick ends the count. The expected bells follow second - 4: none
    // up to second 4, one at 5 and five at 9.
    for (int second = 1; second < 10; ++second) {
        tick(*m_timer);
        QCOMPARE(display(*m_timer), QStringLiteral("0000%1").arg(second, 2, 10, QLatin1Char('0')));
        // A bell on each of the last five seconds before the end.
        QCOMPARE(bells.count(), qMax(0, second - 4));
        QCOMPARE(alarms.count(), 0);
    }
    // The final tick sounds the alarm in place of a sixth bell, and also clears the display and
    // the target, so the next count starts without one.
    tick(*m_timer);
    QCOMPARE(bells.count(), 5);
    QCOMPARE(alarms.count(), 1);
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
    QCOMPARE(m_timer->target(), -1);
    QVERIFY(!m_timer->isRunning());
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QVERIFY(control(*m_timer, "buttonCountUp")->isEnabled());
}

void TestTimer::countsDownWithBorrowAndEndsWithTheAlarm()
{
    click(control(*m_timer, "buttonCountUp"));
    QVERIFY(m_timer->isCountingDown());
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("000100"));
    click(control(*m_timer, "buttonSettings"));
    // Counting down keeps the time entered on the display.
    QCOMPARE(display(*m_timer), QStringLiteral("000100"));

    QSignalSpy bells(m_bell, &SoundCue::played);
    QSignalSpy alarms(m_alarm, &SoundCue::played);
    click(control(*m_timer, "buttonStart"));
    tick(*m_timer);
    // One tick borrows across three cards: the minute drops to 0, the tens of seconds become 5 and
    // the units 9.
    QCOMPARE(display(*m_timer), QStringLiteral("000059"));

    // The rest of the minute on a fast clock.
    tickTimer(*m_timer)->setInterval(1);
    // The remaining 59 ticks come from the real timer here, so the event loop has to run.
    // QTRY_COMPARE keeps it running while it polls for the alarm.
    QTRY_COMPARE(alarms.count(), 1);
    QCOMPARE(bells.count(), 5);
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
    QVERIFY(!m_timer->isRunning());
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QVERIFY(control(*m_timer, "buttonCountDown")->isEnabled());
}

void TestTimer::pauseResumeAndStop()
{
    click(control(*m_timer, "buttonCountUp"));
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("013000"));
    click(control(*m_timer, "buttonSettings"));
    // The same button starts, pauses and resumes, depending on the state it is clicked in.
    CustomWidget *start = control(*m_timer, "buttonStart");
    click(start);
    tick(*m_timer);
    tick(*m_timer);
    // Two ticks from 01:30:00 borrow through the minutes: 01:29:59, then 01:29:58.
    QCOMPARE(display(*m_timer), QStringLiteral("012958"));

    click(start);
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QCOMPARE(display(*m_timer), QStringLiteral("012958"));
    // Paused is still a count: the mode and the setting state stay locked.
    QVERIFY(!control(*m_timer, "buttonCountDown")->isEnabled());
    click(control(*m_timer, "buttonSettings"));
    QVERIFY(!m_timer->isEditing());

    click(start);
    tick(*m_timer);
    QCOMPARE(display(*m_timer), QStringLiteral("012957"));
    // The current time is the display in seconds: 01:29:57 gives 3600 + 1740 + 57 = 5397.
    QCOMPARE(m_timer->getCurrentTime(), 3600 + 29 * 60 + 57);

    click(control(*m_timer, "buttonStop"));
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
    QVERIFY(!m_timer->isRunning());
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QVERIFY(control(*m_timer, "buttonCountDown")->isEnabled());
}

void TestTimer::settingDigitsDoesNotCarry()
{
    click(control(*m_timer, "buttonSettings"));
    NumberWidget *secTen = spinner(*m_timer, QStringLiteral("secTen"));
    CustomWidget *up = secTen->findChild<CustomWidget *>(QStringLiteral("up"));
    CustomWidget *down = secTen->findChild<CustomWidget *>(QStringLiteral("down"));
    // Five clicks reach 5, the highest digit of this card. The next click wraps to 0 and one down
    // wraps back to 5, while the minutes stay untouched, as the display check shows.
    for (int i = 0; i < 5; ++i)
        click(up);
    QCOMPARE(secTen->valueText(), QStringLiteral("5"));
    click(up);
    QCOMPARE(secTen->valueText(), QStringLiteral("0"));
    click(down);
    QCOMPARE(secTen->valueText(), QStringLiteral("5"));
    QCOMPARE(display(*m_timer), QStringLiteral("000050"));

    // Out of the setting state a wrapping card carries into the next one.
    click(control(*m_timer, "buttonSettings"));
    QCOMPARE(m_timer->target(), 50);
    // Leaving the setting state while counting up has zeroed the cards, so the 5 is put back
    // first. timeUp() then wraps it to 0 and carries one into the minutes.
    secTen->setValue(5);
    secTen->timeUp();
    QCOMPARE(display(*m_timer), QStringLiteral("000100"));
}

void TestTimer::modeButtonsAreExclusive()
{
    CustomWidget *upMode = control(*m_timer, "buttonCountDown");
    CustomWidget *downMode = control(*m_timer, "buttonCountUp");
    click(downMode);
    QVERIFY(downMode->isChecked());
    QVERIFY(!upMode->isChecked());
    QVERIFY(m_timer->isCountingDown());
    // Clicking the checked button switches the mode as well.
    click(downMode);
    QVERIFY(!downMode->isChecked());
    QVERIFY(upMode->isChecked());
    QVERIFY(!m_timer->isCountingDown());
}

void TestTimer::targetLeftFromCountingUpDoesNotEndACountDown()
{
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("000003"));
    click(control(*m_timer, "buttonSettings"));
    QCOMPARE(m_timer->target(), 3);

    // Switches to counting down while the target of 3 from counting up is still stored.
    click(control(*m_timer, "buttonCountUp"));
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("000006"));
    click(control(*m_timer, "buttonSettings"));

    QSignalSpy bells(m_bell, &SoundCue::played);
    QSignalSpy alarms(m_alarm, &SoundCue::played);
    click(control(*m_timer, "buttonStart"));
    // Five ticks take the count from 6 to 1, passing 3, the value of the old target, on the third.
    // Each of 5, 4, 3, 2 and 1 rings the bell.
    for (int i = 0; i < 5; ++i)
        tick(*m_timer);
    // 3 seconds left is only a bell; the alarm waits for 0.
    QCOMPARE(bells.count(), 5);
    QCOMPARE(alarms.count(), 0);
    tick(*m_timer);
    QCOMPARE(alarms.count(), 1);
    QVERIFY(!m_timer->isRunning());
}

void TestTimer::closingByKeyKeepsCountingButCloseButtonStops()
{
    click(control(*m_timer, "buttonCountUp"));
    click(control(*m_timer, "buttonSettings"));
    enterTime(*m_timer, QStringLiteral("000020"));
    click(control(*m_timer, "buttonSettings"));
    click(control(*m_timer, "buttonStart"));

    // Ctrl+W hides the window but leaves the count going, so the next tick still takes 20 to 19
    // while hidden.
    QTest::keyClick(m_timer, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!m_timer->isVisible());
    QVERIFY(m_timer->isRunning());
    tick(*m_timer);
    QCOMPARE(display(*m_timer), QStringLiteral("000019"));

    m_timer->show();
    click(control(*m_timer, "buttonClose"));
    // Polls, so the window may also disappear a little after the click. Unlike the key, this
    // button ends the count and clears the display.
    QTRY_VERIFY(!m_timer->isVisible());
    QVERIFY(!m_timer->isRunning());
    QVERIFY(!tickTimer(*m_timer)->isActive());
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
}

void TestTimer::unknownSenderIsLogged()
{
    LogCapture log;
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
    // Called directly rather than through a signal, so QObject::sender() has no card to report.
    // The call must log the error and leave the digits alone.
    m_timer->timeChanged();
    QVERIFY(log.contains(QStringLiteral("Error: unable to find time widget.")));
    QCOMPARE(display(*m_timer), QStringLiteral("000000"));
}

void TestTimer::followsTheInterfaceScale()
{
    QWidget *header = m_timer->findChild<QWidget *>(QStringLiteral("header"));
    QCOMPARE(header->height(), 50);
    setInterfaceScale(1.5);
    QCOMPARE(m_timer->size(), QSize(600, 465));
    // Neither 202 nor 22 is exactly 1.5 times a whole number, so these sizes also pin down how
    // fractions of a pixel are handled.
    QCOMPARE(spinner(*m_timer, QStringLiteral("secUnit"))->size(), QSize(75, 202));
    QCOMPARE(control(*m_timer, "dots1")->size(), QSize(22, 202));
    // The header and the keys grow by the step from the previous scale.
    QCOMPARE(header->height(), 75);
    QCOMPARE(control(*m_timer, "buttonStart")->size(), QSize(60, 60));

    // The settings object is shared and outlives the board that cleanup() destroys, so the scale
    // is put back by hand for whatever runs next.
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->scaleChangeFactor = 1.0;
}

TAVRIN_TEST_MAIN(TestTimer)
#include "tst_timer.moc"
