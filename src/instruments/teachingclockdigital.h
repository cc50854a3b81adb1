#ifndef TEACHINGCLOCKDIGITAL_H
#define TEACHINGCLOCKDIGITAL_H

#include "widgets/base/customwidget.h"

#include <QTime>

// The digital face of the teaching clock: "HH : mm" on a twelve-hour clock, with buttons
// above and below the hours and the minutes that step them.
class TeachingClockDigital : public CustomWidget
{
    Q_OBJECT
public:
    explicit TeachingClockDigital(QWidget *parent = nullptr);

    QString displayText() const;

signals:
    // One of the buttons changed the time.
    void timeChanged();

public slots:
    // Shows the time on a twelve-hour clock, without signalling.
    void setTime(QTime time);
    QTime getTime() const { return m_time; }
    void onButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTime(QTime time);
    void arrange();

    QTime m_time;
    CustomWidget *m_display = nullptr;
    CustomWidget *m_hourUp = nullptr;
    CustomWidget *m_hourDown = nullptr;
    CustomWidget *m_minuteUp = nullptr;
    CustomWidget *m_minuteDown = nullptr;
};

#endif // TEACHINGCLOCKDIGITAL_H
