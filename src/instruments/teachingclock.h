#ifndef TEACHINGCLOCK_H
#define TEACHINGCLOCK_H

#include "widgets/base/customwidget.h"

#include <QTime>

#include <memory>

class CustomResizer;

namespace Ui {
class TeachingClock;
}

// The teaching clock: an analogue clock whose hands the pupils drag beside a digital clock
// with step buttons, kept in step with each other, five controls that move the time by a
// fixed step, and "What time is it?", which writes the time in words and asks for them to be
// read aloud.
class TeachingClock : public CustomWidget
{
    Q_OBJECT
public:
    explicit TeachingClock(QWidget *parent = nullptr);
    ~TeachingClock() override;

signals:
    void readAloundRequest(QString text);

public slots:
    void readTime();
    // The time in English words, on a twelve-hour clock.
    QString timeToText(QTime time);
    void timeChangerDownClicked();
    void timeChangerUpClicked();
    void onDigitalTimeChanged();
    void onAnalogTimeChanged();
    void toggleClockVisibility();
    // The window's size and its header's follow the interface scale.
    void updateScale();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString numberToText(int number);
    // The step of the changer that sent the click, in seconds; 0 for any other sender.
    int changerStep() const;
    void stepTime(int seconds);

    std::unique_ptr<Ui::TeachingClock> ui;
    CustomResizer *m_resizer = nullptr;
    CustomWidget *m_analogToggle = nullptr;
    CustomWidget *m_digitalToggle = nullptr;
};

#endif // TEACHINGCLOCK_H
