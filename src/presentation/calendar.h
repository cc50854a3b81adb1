#ifndef CALENDAR_H
#define CALENDAR_H

#include "widgets/base/customwidget.h"

#include <QDate>
#include <QPoint>

class CalendarDay;
class CalendarList;
class CalendarMonth;
class NavigateWidget;
class QVBoxLayout;

// A panel floating in the middle of the board that shows a date: a single-day sheet, a month
// grid, the months of a year and a span of twelve years, each reached from the one before by
// the navigation bar's title and left again by choosing an item. It only shows dates.
class Calendar : public CustomWidget
{
    Q_OBJECT
public:
    enum PageNames { DayPage = 0, MonthPage = 1, MonthsPage = 2, YearsPage = 3 };
    Q_ENUM(PageNames)

    explicit Calendar(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    PageNames page() const { return m_page; }
    CalendarDay *daySheet() const { return m_daySheet; }
    NavigateWidget *navigationBar() const { return m_navigation; }
    CalendarMonth *monthGrid() const { return m_monthGrid; }
    CalendarList *monthsPicker() const { return m_monthsPicker; }
    CalendarList *yearsPicker() const { return m_yearsPicker; }
    CustomWidget *settingsButton() const { return m_settingsButton; }
    CustomWidget *closeButton() const { return m_closeButton; }
    CustomWidget *moveButton() const { return m_moveButton; }

public slots:
    void showCalendar();
    // Opens the calendar on a given day, as showCalendar does on today.
    void showCalendarOn(const QDate &date);
    void showPage(PageNames page);
    void calendarItemClicked(QString name, int month);
    void monthChanged(int month);
    void yearChanged(int year);
    void navigateBackClicked();
    void navigateNextClicked();
    void navigateDateClicked();

private slots:
    void onMoveRequest(QPoint delta);
    void onSettingsClicked();
    void updateScale();

private:
    void showYears(int firstYear);

    QDate m_date;
    QVBoxLayout *m_topLayout = nullptr;
    CustomWidget *m_header = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_moveButton = nullptr;
    CustomWidget *m_settingsButton = nullptr;
    CustomWidget *m_body = nullptr;
    NavigateWidget *m_navigation = nullptr;
    CalendarDay *m_daySheet = nullptr;
    CalendarMonth *m_monthGrid = nullptr;
    CalendarList *m_monthsPicker = nullptr;
    CalendarList *m_yearsPicker = nullptr;
    PageNames m_page = DayPage;
    double m_scale = 1.0;
};

#endif // CALENDAR_H
