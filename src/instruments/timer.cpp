/*
 * Counts seconds up or down on six digit spinners, with a bell near the end and an alarm at it.
 * Start, pause and stop switch a single one-second QTimer between stepUp(), stepDown() and
 * nothing. Each tick changes m_currentValue and the last seconds digit together, and timeChanged()
 * carries from digit to digit. m_running means started and not yet stopped, pauses included, and
 * locks the settings and the mode; m_idle means not ticking. The set time is read from the display
 * for a count down but moved into m_target for a count up, with -1 for no target.
 */
#include "timer.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "instruments/numberwidget.h"
#include "instruments/soundcue.h"
#include "ui_timer.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace {
const QString kPictures = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/");
const QString kBellSound = QStringLiteral(":/sounds/sounds/Bell.wav");
const QString kAlarmSound = QStringLiteral(":/sounds/sounds/Alarm.wav");
constexpr int kTickInterval = 1000;
// The bell rings on each of the last seconds of a count.
constexpr int kBellSeconds = 5;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Maxima of hourTen, hourUnit, minTen, minUnit, secTen, secUnit: 00:00:00 to 99:59:59.
constexpr int kMaxima[] = {9, 9, 5, 9, 5, 9};
constexpr int kLargestTime = 99 * 3600 + 59 * 60 + 59;
constexpr int kWidth = 400;
constexpr int kHeight = 310;
constexpr int kDotsWidth = 15;
constexpr int kSpinnerWidth = 50;
constexpr int kSpinnerHeight = 135;

QString picture(const char *name)
{
    return kPictures + QLatin1String(name);
}
} // namespace

Timer::Timer(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::Timer>())
{
    ui->setupUi(this);
    setThemeObject(QStringLiteral("Timer"));

    ui->header->setThemeObject(QStringLiteral("DialogHeader"));
    ui->header->setMoveRequestMode(true, this);
    ui->buttonMove->setMoveRequestMode(true, this);
    const QList<QPair<CustomWidget *, const char *>> headerButtons
            = {{ui->buttonMove, "Move.png"},
               {ui->buttonSettings, "Settings.png"},
               {ui->buttonClose, "Close.png"}};
    for (const auto &button : headerButtons) {
        button.first->setIconPath(picture(button.second));
        button.first->setThemeObject(QStringLiteral("DialogHeaderButton"));
        button.first->setBackgroundEllipse(true);
    }

    ui->widgetButtons->setBackgroundRounded(true, -1);
    ui->widgetButtons->setBorder(true, Qt::white, 1);
    // Each mode button is named after the mode it leaves; its pictures show the one it picks.
    ui->buttonCountDown->setCheckable(true);
    ui->buttonCountDown->setBackgroundImagePath(picture("CountDown.png"),
                                                picture("CountDown_Active.png"));
    ui->buttonCountUp->setCheckable(true);
    ui->buttonCountUp->setBackgroundImagePath(picture("CountUp.png"),
                                              picture("CountUp_Active.png"));
    ui->buttonStop->setBackgroundImagePath(picture("Stop.png"), picture("StopActive.png"));
    setStartPictures(false);
    nameButtons();

    // The checked states are set before the signals are connected, so countDirToggled() doesn't
    // run while the window is still being built.
    m_countingDown = false;
    ui->buttonCountDown->setChecked(true);
    ui->buttonCountUp->setChecked(false);
    connect(ui->buttonCountDown, &CustomWidget::toggled, this, &Timer::countDirToggled);
    connect(ui->buttonCountUp, &CustomWidget::toggled, this, &Timer::countDirToggled);

    m_currentValue = 0;
    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer->setInterval(kTickInterval);
    m_bell = new SoundCue(kBellSound, this);
    m_bell->setObjectName(QStringLiteral("bell"));
    m_alarm = new SoundCue(kAlarmSound, this);
    m_alarm->setObjectName(QStringLiteral("alarm"));

    // Ordered from the highest digit to the lowest. timeChanged() relies on the neighbour at index
    // - 1 being the next higher digit, and kMaxima is read in the same order.
    m_spinners = {ui->hourTen, ui->hourUnit, ui->minTen, ui->minUnit, ui->secTen, ui->secUnit};
    for (int i = 0; i < m_spinners.size(); ++i) {
        m_spinners.at(i)->setMaximum(kMaxima[i]);
        connect(m_spinners.at(i), &NumberWidget::timeChanged, this, &Timer::timeChanged);
    }
    const QString dots = picture("Dots.png");
    ui->dots1->setBackgroundImagePath(dots);
    ui->dots2->setBackgroundImagePath(dots);

    connect(ui->buttonSettings, &CustomWidget::clicked, this, &Timer::settingsClicked);
    connect(ui->buttonClose, &CustomWidget::clicked, this, &Timer::hideTimer);
    connect(ui->buttonStop, &CustomWidget::clicked, this, &Timer::stopClicked);
    connect(ui->buttonStart, &CustomWidget::clicked, this, &Timer::startClicked);

    scaleWidgetTree(this, Settings::instance()->uiScale);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Timer::updateScale);
    setCloseOnCtrlW(true);
}

Timer::~Timer() = default;

// The window may have been hidden while the time was being set, and hideTimer() leaves that mode
// on. So the editing flag, the spinner buttons and the blocked signals are all put back here,
// besides what stopClicked() resets.
void Timer::showTimer()
{
    stopClicked();
    m_running = false;
    m_idle = true;
    m_editing = false;
    m_countingDown = false;
    m_target = -1;

    ui->buttonCountDown->setChecked(true);
    ui->buttonCountUp->setChecked(false);
    ui->buttonSettings->setChecked(false);
    setTimeButtonsVisible(false);
    setSpinnerSignalsBlocked(false);

    showWidget(false, true);
}

void Timer::hideTimer()
{
    stopClicked();
    hideWidget();
}

void Timer::startClicked()
{
    // While the time is being set the spinners' signals are blocked and nothing would carry
    // between digits, so counting can't start until the settings are closed.
    if (m_editing)
        return;

    m_running = true;
    countButtonEnabled(false);

    if (!m_idle) {
        // Pause: the display keeps the time, and the mode stays locked until Stop.
        m_idle = true;
        // m_running stays true through a pause, so settingsClicked() still refuses. The next press
        // reads the time back from the display and goes on from there, with m_target unchanged.
        setStartPictures(false);
        stopTicking();
        return;
    }

    if (m_countingDown) {
        m_currentValue = getCurrentTime();
        if (m_currentValue == 0) {
            // There is nothing to count, so the press opens the time setting instead. m_running
            // has to be cleared first, because settingsClicked() returns at once while it is set.
            m_running = false;
            countButtonEnabled(true);
            settingsClicked();
            return;
        }
        m_idle = false;
        setStartPictures(true);
        startTicking(&Timer::stepDown);
        return;
    }

    // Without a target set the timer counts up from the shown time until stopped.
    m_idle = false;
    setStartPictures(true);
    // 0 on the first start, the shown time after a pause.
    m_currentValue = getCurrentTime();
    startTicking(&Timer::stepUp);
}

// The common way back to zero, used by the button, by showing and hiding, and by the end of a
// count. It leaves m_editing and the chosen direction alone.
void Timer::stopClicked()
{
    stopTicking();
    m_running = false;
    m_idle = true;
    m_currentValue = 0;
    m_target = -1;
    setStartPictures(false);
    countButtonEnabled(true);
    resetUiTime();
}

void Timer::resetUiTime()
{
    for (NumberWidget *spinner : qAsConst(m_spinners))
        spinner->setValue(0);
}

// The same button opens and closes the time setting. On closing, a count up takes the shown time
// as its target and starts from zero again; closing at 00:00:00 clears an earlier target. For a
// count down the time just stays on the display, where startClicked() reads it.
void Timer::settingsClicked()
{
    if (m_running)
        return;

    if (!m_editing) {
        m_editing = true;
    } else {
        m_editing = false;
        if (!m_countingDown) {
            const int time = getCurrentTime();
            m_target = time > 0 ? time : -1;
            if (time > 0)
                resetUiTime();
        }
    }

    ui->buttonSettings->setChecked(m_editing);
    // While the time is set each digit spins on its own, without carrying into the next.
    setSpinnerSignalsBlocked(m_editing);
    setTimeButtonsVisible(m_editing);
}

void Timer::setTimeButtonsVisible(bool visible)
{
    for (NumberWidget *spinner : qAsConst(m_spinners))
        spinner->setButtonsVisible(visible);
}

int Timer::getCurrentTime() const
{
    // Each pair of digits is joined as text before it is converted, so "0" and "5" give 5. A
    // display of 01:30:05 comes to 3600 + 1800 + 5 = 5405.
    const int hours = QString(ui->hourTen->valueText() + ui->hourUnit->valueText()).toInt();
    const int minutes = QString(ui->minTen->valueText() + ui->minUnit->valueText()).toInt();
    const int seconds = QString(ui->secTen->valueText() + ui->secUnit->valueText()).toInt();
    return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

// Started at 7, the first tick is silent, the bell rings at 5, 4, 3, 2 and 1, and the alarm sounds
// at 0.
void Timer::stepDown()
{
    --m_currentValue;
    if (m_currentValue <= kBellSeconds) {
        playSound();
        if (m_currentValue <= 0) {
            // stopClicked() writes zeros to all the digits itself, so the last tick must return
            // before timeDown(), which would step on from zero.
            stopClicked();
            return;
        }
    }
    ui->secUnit->timeDown();
}

void Timer::stepUp()
{
    // Without a target it stops at the largest time the display holds.
    if (m_target == -1 && m_currentValue >= kLargestTime) {
        // Ticking ends but the display keeps its time. m_running stays true, so the mode and the
        // settings remain locked until Stop.
        stopTicking();
        m_idle = true;
        setStartPictures(false);
        return;
    }
    ++m_currentValue;
    // With a target of 10 the bell rings at 5 to 9 and the alarm sounds at 10. With a target of 5
    // or less it rings from the first tick.
    if (m_target != -1 && m_target - m_currentValue <= kBellSeconds) {
        // Must come before stopClicked(), which clears the value and the target that playSound()
        // compares.
        playSound();
        if (m_currentValue >= m_target) {
            stopClicked();
            return;
        }
    }
    ui->secUnit->timeUp();
}

void Timer::playSound()
{
    // A target left over from counting up is no end of a count down.
    const bool end = m_currentValue == 0 || (!m_countingDown && m_currentValue == m_target);
    if (end)
        m_alarm->play();
    else
        m_bell->play();
}

// Passes a carry or borrow one digit to the left, and that digit's own signal takes it further.
// Going up from 00:00:59, the last digit moves secTen, and secTen moves minUnit, giving 00:01:00.
// A borrow from the highest digit goes nowhere.
void Timer::timeChanged()
{
    const int index = m_spinners.indexOf(qobject_cast<NumberWidget *>(sender()));
    if (index < 0) {
        qDebug() << "Error: unable to find time widget.";
        return;
    }
    if (m_countingDown) {
        if (index > 0)
            m_spinners.at(index - 1)->timeDown();
    } else if (index > 0) {
        m_spinners.at(index - 1)->timeUp();
    } else {
        // The hours passed 99.
        stopClicked();
    }
}

void Timer::updateScale()
{
    const Settings *settings = Settings::instance();
    const double scale = settings->uiScale;
    // These sizes are worked out from the unscaled constants, so setting them again gives the same
    // result. The header and the keys below are scaled by a factor instead, which has to fit the
    // scale they already have.
    setFixedSize(int(kWidth * scale), int(kHeight * scale));
    ui->dots1->setMinMaxDimensions(int(kDotsWidth * scale), int(kSpinnerHeight * scale));
    ui->dots2->setMinMaxDimensions(int(kDotsWidth * scale), int(kSpinnerHeight * scale));
    for (NumberWidget *spinner : qAsConst(m_spinners))
        spinner->setMinMaxDimensions(int(kSpinnerWidth * scale), int(kSpinnerHeight * scale));

    // The header and the keys were scaled at construction; a settings change scales them
    // by the step from the previous scale.
    const double factor = sender() == settings ? settings->scaleChangeFactor : scale;
    scaleWidgetTree(ui->header, factor);
    scaleWidgetTree(ui->widgetButtons, factor);
}

// Keeps exactly one of the two buttons checked, whichever was clicked. The partner is switched
// with its signals blocked, or its own toggled() would call this slot again; the earlier blocking
// state is then restored.
void Timer::countDirToggled(bool state)
{
    if (sender() == ui->buttonCountDown) {
        const bool blocked = ui->buttonCountUp->blockSignals(true);
        ui->buttonCountUp->setChecked(!state);
        ui->buttonCountUp->blockSignals(blocked);
    } else if (sender() == ui->buttonCountUp) {
        const bool blocked = ui->buttonCountDown->blockSignals(true);
        ui->buttonCountDown->setChecked(!state);
        ui->buttonCountDown->blockSignals(blocked);
    }
    if (ui->buttonCountDown->isChecked())
        m_countingDown = false;
    else if (ui->buttonCountUp->isChecked())
        m_countingDown = true;
}

void Timer::countButtonEnabled(bool enabled)
{
    ui->buttonCountDown->setEnabled(enabled);
    ui->buttonCountUp->setEnabled(enabled);
}

void Timer::setStartPictures(bool counting)
{
    if (counting)
        ui->buttonStart->setBackgroundImagePath(picture("Pause.png"), picture("PauseActive.png"));
    else
        ui->buttonStart->setBackgroundImagePath(picture("Play.png"), picture("PlayActive.png"));
}

// Blocking silences the spinners' timeChanged(), and with it the carrying. It must be lifted
// before a count starts, or the digits would drift from m_currentValue.
void Timer::setSpinnerSignalsBlocked(bool blocked)
{
    for (NumberWidget *spinner : qAsConst(m_spinners))
        spinner->blockSignals(blocked);
}

void Timer::startTicking(void (Timer::*tick)())
{
    // One timer serves both directions, so the old step is disconnected first; otherwise a tick
    // would run two steps. Starting the timer begins a whole interval, so the first step comes a
    // second after the press and a pause drops the part of a second already gone.
    QObject::disconnect(m_tickConnection);
    m_tickConnection = connect(m_tickTimer, &QTimer::timeout, this, tick);
    m_tickTimer->start();
}

void Timer::stopTicking()
{
    // This also runs before the first start, when the connection is still empty; Qt then just
    // returns false.
    QObject::disconnect(m_tickConnection);
    m_tickTimer->stop();
}

void Timer::nameButtons()
{
    ui->buttonMove->setToolTip(tr("Move"));
    ui->buttonSettings->setToolTip(tr("Settings"));
    ui->buttonClose->setToolTip(tr("Close"));
    ui->buttonCountDown->setToolTip(tr("Count down"));
    ui->buttonCountUp->setToolTip(tr("Count up"));
    ui->buttonStop->setToolTip(tr("Stop"));
    ui->buttonStart->setToolTip(tr("Start or pause"));
}

void Timer::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // Tooltips keep the text tr() returned when they were set, so they have to be set again when
    // the language changes.
    if (event->type() == QEvent::LanguageChange)
        nameButtons();
}

#include "moc_timer.cpp"
