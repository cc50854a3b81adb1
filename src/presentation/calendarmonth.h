#ifndef CALENDARMONTH_H
#define CALENDARMONTH_H

#include "widgets/base/customwidget.h"

#include <QDate>
#include <QList>

class DayWidget;
class QGridLayout;

// The month grid: a header of weekday names from Monday, and six weeks of day cells that
// always start on the Monday on or before the month's first day.
class CalendarMonth : public CustomWidget
{
    Q_OBJECT
public:
    explicit CalendarMonth(QWidget *parent = nullptr);

    // Row 0 to 5, column 0 (Monday) to 6.
    DayWidget *dayCell(int row, int column) const { return m_rows.at(row).at(column); }
    DayWidget *headerCell(int column) const { return m_header.at(column); }
    DayWidget *selectedCell() const { return m_selected; }
    int shownMonth() const { return m_month; }
    int shownYear() const { return m_year; }

signals:
    void pressed(QString text, int month);

public slots:
    void setDate(int month, int year);
    void itemPressed(QString day, int month);
    void unselectDay();
    void setScale(double scale);

private:
    QGridLayout *m_layout = nullptr;
    QList<DayWidget *> m_header;
    QList<QList<DayWidget *>> m_rows;
    DayWidget *m_selected = nullptr;
    QDate m_today;
    int m_month = 0;
    int m_year = 0;
    double m_scale = 1.0;
};

#endif // CALENDARMONTH_H
