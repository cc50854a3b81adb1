#ifndef TIMER_H
#define TIMER_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class NumberWidget;
class QTimer;
class SoundCue;

namespace Ui {
class Timer;
}

// The classroom timer: a panel over the board with six digit cards for hours, minutes and
// seconds. It counts up from zero to a time the teacher sets, or down from a set time to
// zero, ringing a bell on each of the last five seconds and an alarm at the end.
class Timer : public CustomWidget
{
    Q_OBJECT
public:
    explicit Timer(QWidget *parent = nullptr);
    ~Timer() override;

    bool isRunning() const { return m_running; }
    bool isEditing() const { return m_editing; }
    bool isCountingDown() const { return m_countingDown; }
    // The end of a count up in seconds, -1 while none is set.
    int target() const { return m_target; }

public slots:
    // Stops any count and shows the timer idle, ready to count up.
    void showTimer();
    void hideTimer();
    void startClicked();
    void stopClicked();
    void resetUiTime();
    void settingsClicked();
    void setTimeButtonsVisible(bool visible);
    // The displayed time in seconds.
    int getCurrentTime() const;
    void stepDown();
    void stepUp();
    void playSound();
    // Carries into or borrows from the next digit when one wraps.
    void timeChanged();

private slots:
    void updateScale();
    void countDirToggled(bool state);
    void countButtonEnabled(bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Each of the window's picture-only buttons names what it does.
    void nameButtons();
    void setStartPictures(bool counting);
    void setSpinnerSignalsBlocked(bool blocked);
    void startTicking(void (Timer::*tick)());
    void stopTicking();

    std::unique_ptr<Ui::Timer> ui;
    QList<NumberWidget *> m_spinners;
    QTimer *m_tickTimer = nullptr;
    QMetaObject::Connection m_tickConnection;
    int m_currentValue = 0;
    int m_target = -1;
    SoundCue *m_bell = nullptr;
    SoundCue *m_alarm = nullptr;
    bool m_running = false;
    bool m_idle = true;
    bool m_editing = false;
    bool m_countingDown = false;
};

#endif // TIMER_H
