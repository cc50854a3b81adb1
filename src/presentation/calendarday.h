#ifndef CALENDARDAY_H
#define CALENDARDAY_H

#include "widgets/base/customwidget.h"

#include <QDate>

class QLabel;
class QVBoxLayout;

// The calendar's big single-day sheet: weekday, day number, a rule and month and year.
class CalendarDay : public CustomWidget
{
    Q_OBJECT
public:
    explicit CalendarDay(QWidget *parent = nullptr);

    QString weekdayText() const;
    QString dayText() const;
    QString monthYearText() const;

public slots:
    void setDate(QDate date);
    void setScale(double scale);

private:
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_weekday = nullptr;
    QLabel *m_day = nullptr;
    QLabel *m_monthYear = nullptr;
    CustomWidget *m_rule = nullptr;
    double m_scale = 1.0;
};

#endif // CALENDARDAY_H
