/*
 * Exercises the calendar from its parts up to the whole panel: the six-week month grid, the
 * twelve-cell picker used for both months and years, and then the panel that joins them. The panel
 * holds one date and shows it on four pages; the title button leads up from month to months to
 * years, while choosing an item leads back down and changes the date. Tests either send mouse
 * events to cells and buttons or call the panel's slots directly, then read the date, the page and
 * the title text. The default locale and the interface scale are shared by the whole program, so
 * the first is set once before the tests and the second is put back after each of them.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "presentation/calendar.h"
#include "presentation/calendarday.h"
#include "presentation/calendarlist.h"
#include "presentation/calendarmonth.h"
#include "presentation/daywidget.h"
#include "presentation/navigatewidget.h"

#include <QSignalSpy>

class TestCalendar : public QObject
{
    Q_OBJECT
private slots:
    // Expected texts such as "Mon", "Saturday" and "DECEMBER 2026" are English, so the locale must
    // be set before a test builds a widget. United States weeks begin on Sunday, so the grid's
    // Monday start cannot come from this locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after a failed test too, where a reset at the end of the test body would be skipped.
    void cleanup() { setInterfaceScale(1.0); }

    void monthGridSpansSixWeeksFromMonday_data();
    void monthGridSpansSixWeeksFromMonday();
    void onlyTodayIsBold();
    void headerCellsIgnorePresses();
    void pressReportsDayAndMonthOffset();
    void pickerReportsMonthNumberOrYear();
    void pickerIgnoresAWrongNumberOfTexts();
    void daySheetShowsTheDate();
    void titleLeadsUpThroughThePages();
    void yearSpansPageByDecades();
    void monthPagingKeepsADayOfTheMonth();
    void choosingItemsLeadsDown();
    void choosingAMonthWithoutTheDayTakesItsLastDay();
    void sizeFollowsTheScaleAndStaysCentred();

private:
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // The release goes to the widget that took the press, even when the press has already changed
    // the page, so that widget must outlive its own press handling.
    static void press(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // The parent is declared before the calendar, so it is built first and destroyed last, and the
    // calendar goes while its parent still exists.
    struct Window
    {
        Window()
            : calendar(sized(&parent))
        {
            parent.show();
        }
        // Called from the initialiser so that the parent already measures 1000 by 800 when the
        // calendar is built; resizing in the constructor body would come too late for the
        // calendar's first placement.
        static QWidget *sized(QWidget *widget)
        {
            widget->resize(1000, 800);
            return widget;
        }
        QWidget parent;
        Calendar calendar;
    };
};

void TestCalendar::monthGridSpansSixWeeksFromMonday_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("lastDay");
    // The last day follows from the 42 cells: September 2025 has no days before it, so 42 - 30 =
    // 12; January 2026 has three, 42 - 3 - 31 = 8; February 2026 has six, 42 - 6 - 28 = 8.
    QTest::newRow("September 2025 starts on a Monday") << 9 << 2025 << 1 << 0 << 12;
    QTest::newRow("January 2026 starts on a Thursday") << 1 << 2026 << 29 << -1 << 8;
    QTest::newRow("February 2026 starts on a Sunday") << 2 << 2026 << 26 << -1 << 8;
}

void TestCalendar::monthGridSpansSixWeeksFromMonday()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, firstDay);
    QFETCH(int, firstOffset);
    QFETCH(int, lastDay);
    CalendarMonth grid;
    grid.setDate(month, year);
    QCOMPARE(grid.dayCell(0, 0)->text(), QString::number(firstDay));
    QCOMPARE(grid.dayCell(0, 0)->monthOffset(), firstOffset);
    QCOMPARE(grid.dayCell(0, 0)->isOtherMonth(), firstOffset != 0);
    QCOMPARE(grid.dayCell(5, 6)->text(), QString::number(lastDay));
    // The last cell belongs to the next month whatever the month: at most 6 leading days and 31
    // own days fill 37 of the 42 cells.
    QCOMPARE(grid.dayCell(5, 6)->monthOffset(), 1);

    // The cells after the month's last day are the next month's, drawn in the grey colour.
    const int days = QDate(year, month, 1).daysInMonth();
    // The expected dates are counted here independently of the grid, from the Monday on or before
    // the first of the month.
    QDate d(year, month, 1);
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(-1);
    for (int i = 0; i < 42; ++i, d = d.addDays(1)) {
        DayWidget *cell = grid.dayCell(i / 7, i % 7);
        QCOMPARE(cell->text(), QString::number(d.day()));
        // Dates are compared rather than month numbers, since December 2025 comes before January
        // 2026 although 12 is greater than 1.
        const int offset = d.month() == month ? 0 : (d > QDate(year, month, 1) ? 1 : -1);
        QCOMPARE(cell->monthOffset(), offset);
        QCOMPARE(cell->currentTextColor(), offset == 0 ? QColor(Qt::black) : QColor(120, 120, 120));
    }
    QVERIFY(days >= 28);
    QCOMPARE(grid.headerCell(0)->text(), QStringLiteral("Mon"));
    QCOMPARE(grid.headerCell(6)->text(), QStringLiteral("Sun"));
    // The weekday names stand on the same light sheet as the day numbers and read as dark.
    QCOMPARE(grid.headerCell(0)->currentTextColor(), QColor(Qt::black));
}

void TestCalendar::onlyTodayIsBold()
{
    CalendarMonth grid;
    const QDate today = QDate::currentDate();
    grid.setDate(today.month(), today.year());
    int bold = 0;
    for (int i = 0; i < 42; ++i) {
        DayWidget *cell = grid.dayCell(i / 7, i % 7);
        if (cell->isBold()) {
            // Near the month's ends a day number can stand in the grid twice, once in grey, so the
            // text alone would not prove that the right cell is bold; the count of one does.
            ++bold;
            QVERIFY(cell->isToday());
            QCOMPARE(cell->text(), QString::number(today.day()));
        }
    }
    QCOMPARE(bold, 1);
    // A grid begins at most six days before its month, so three months ahead today cannot appear
    // even among the grey leading days.
    const QDate other = today.addMonths(3);
    grid.setDate(other.month(), other.year());
    for (int i = 0; i < 42; ++i)
        QVERIFY(!grid.dayCell(i / 7, i % 7)->isToday());
}

void TestCalendar::headerCellsIgnorePresses()
{
    CalendarMonth grid;
    grid.setDate(1, 2026);
    grid.show();
    QSignalSpy pressed(&grid, &CalendarMonth::pressed);
    press(grid.headerCell(2));
    QCOMPARE(pressed.count(), 0);
    QVERIFY(!grid.headerCell(2)->isSelected());
}

void TestCalendar::pressReportsDayAndMonthOffset()
{
    CalendarMonth grid;
    grid.setDate(1, 2026);
    grid.show();
    QSignalSpy pressed(&grid, &CalendarMonth::pressed);
    // January 2026 ends on a Saturday; the grey 3 is the Tuesday of the week after.
    DayWidget *cell = grid.dayCell(5, 1);
    QCOMPARE(cell->text(), QStringLiteral("3"));
    press(cell);
    QCOMPARE(pressed.count(), 1);
    // The signal carries the cell's text and its month offset; without the offset 3 February could
    // not be told from 3 January, whose text is the same.
    QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("3"));
    QCOMPARE(pressed.first().at(1).toInt(), 1);
    QVERIFY(cell->isSelected());
    QCOMPARE(grid.selectedCell(), cell);

    // Selection is exclusive: choosing 14 January takes it away from the earlier cell.
    press(grid.dayCell(2, 2));
    QVERIFY(!cell->isSelected());
    QVERIFY(grid.dayCell(2, 2)->isSelected());
}

// One signal serves both uses of the picker: for month names it gives the cell's place counted
// from one, so cell 2 gives 3, and for years it gives the year written there, 2029 + 2 = 2031.
void TestCalendar::pickerReportsMonthNumberOrYear()
{
    CalendarList months;
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names.append(QLocale().monthName(m, QLocale::ShortFormat));
    months.setItems(names);
    months.show();
    QSignalSpy monthValue(&months, &CalendarList::clickedValue);
    press(months.cell(2));
    QCOMPARE(monthValue.count(), 1);
    QCOMPARE(monthValue.first().at(0).toInt(), 3);
    QVERIFY(months.cell(2)->isSelected());

    CalendarList years;
    QStringList spans;
    for (int y = 2029; y <= 2040; ++y)
        spans.append(QString::number(y));
    years.setItems(spans);
    years.show();
    QSignalSpy yearValue(&years, &CalendarList::clickedValue);
    press(years.cell(2));
    QCOMPARE(yearValue.first().at(0).toInt(), 2031);
}

void TestCalendar::pickerIgnoresAWrongNumberOfTexts()
{
    CalendarList list;
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString::number(2000 + i));
    list.setItems(twelve);
    // Eleven texts are refused as a whole, so the earlier twelve stay both in the list and on the
    // cells.
    list.setItems(twelve.mid(0, 11));
    QCOMPARE(list.items(), twelve);
    QCOMPARE(list.cell(11)->text(), QStringLiteral("2012"));
}

void TestCalendar::daySheetShowsTheDate()
{
    Window window;
    window.calendar.showCalendarOn(QDate(2026, 12, 12));
    QCOMPARE(window.calendar.page(), Calendar::DayPage);
    // A child widget counts as visible only when its parent is shown, which Window sees to.
    QVERIFY(window.calendar.daySheet()->isVisible());
    QVERIFY(!window.calendar.navigationBar()->isVisible());
    QCOMPARE(window.calendar.daySheet()->weekdayText(), QStringLiteral("Saturday"));
    QCOMPARE(window.calendar.daySheet()->dayText(), QStringLiteral("12"));
    QCOMPARE(window.calendar.daySheet()->monthYearText(), QStringLiteral("12 - 2026"));
}

void TestCalendar::titleLeadsUpThroughThePages()
{
    Window window;
    Calendar &calendar = window.calendar;
    calendar.showCalendarOn(QDate(2026, 12, 12));
    QVERIFY(QTest::qWaitForWindowExposed(&window.parent, kConditionDeadlineMs));
    NavigateWidget *bar = calendar.navigationBar();

    click(calendar.settingsButton());
    QCOMPARE(calendar.page(), Calendar::MonthPage);
    QCOMPARE(bar->getNavigateText(), QStringLiteral("DECEMBER 2026"));
    QVERIFY(calendar.monthGrid()->isVisible());
    // The settings button does nothing beyond the day sheet.
    click(calendar.settingsButton());
    QCOMPARE(calendar.page(), Calendar::MonthPage);

    click(bar->titleButton());
    QCOMPARE(calendar.page(), Calendar::MonthsPage);
    QCOMPARE(bar->getNavigateText(), QStringLiteral("2026"));
    // Cells count from zero, so December is cell 11.
    QCOMPARE(calendar.monthsPicker()->selectedCell(), calendar.monthsPicker()->cell(11));
    QVERIFY(calendar.monthsPicker()->cell(11)->isSelected());

    click(bar->titleButton());
    QCOMPARE(calendar.page(), Calendar::YearsPage);
    // A span is the decade with one year added on either side: 2026 lies in 2020 to 2029, which
    // gives 2019 to 2030, twelve years for twelve cells.
    QCOMPARE(bar->getNavigateText(), QStringLiteral("2019-2030"));
    QCOMPARE(calendar.yearsPicker()->selectedCell()->text(), QStringLiteral("2026"));

    // Years are the top page, so neither the title nor the settings button leads further.
    click(bar->titleButton());
    QCOMPARE(calendar.page(), Calendar::YearsPage);
    click(calendar.settingsButton());
    QCOMPARE(calendar.page(), Calendar::YearsPage);
}

void TestCalendar::yearSpansPageByDecades()
{
    Window window;
    Calendar &calendar = window.calendar;
    calendar.showCalendarOn(QDate(2026, 12, 12));
    calendar.showPage(Calendar::YearsPage);
    NavigateWidget *bar = calendar.navigationBar();
    // A step moves ten years while a span holds twelve, so neighbouring spans share two years,
    // here 2019 and 2020. Paging changes the span alone: the date stays, and no cell is selected
    // in a span without 2026.
    calendar.navigateBackClicked();
    QCOMPARE(bar->getNavigateText(), QStringLiteral("2009-2020"));
    QCOMPARE(calendar.yearsPicker()->items().first(), QStringLiteral("2009"));
    QVERIFY(!calendar.yearsPicker()->selectedCell());
    calendar.navigateNextClicked();
    calendar.navigateNextClicked();
    QCOMPARE(bar->getNavigateText(), QStringLiteral("2029-2040"));
    QVERIFY(!calendar.yearsPicker()->selectedCell());
    QCOMPARE(calendar.date(), QDate(2026, 12, 12));
}

void TestCalendar::monthPagingKeepsADayOfTheMonth()
{
    Window window;
    Calendar &calendar = window.calendar;
    calendar.showCalendarOn(QDate(2026, 1, 31));
    calendar.showPage(Calendar::MonthPage);
    // 31 January has no match in February, so the day is cut to 28.
    calendar.navigateNextClicked();
    QCOMPARE(calendar.date(), QDate(2026, 2, 28));
    QCOMPARE(calendar.navigationBar()->getNavigateText(), QStringLiteral("FEBRUARY 2026"));
    QCOMPARE(calendar.monthGrid()->shownMonth(), 2);
    // The cut day is kept and the 31 is not remembered: two steps back pass 28 January and end on
    // 28 December of the year before.
    calendar.navigateBackClicked();
    calendar.navigateBackClicked();
    QCOMPARE(calendar.date(), QDate(2025, 12, 28));

    calendar.showPage(Calendar::MonthsPage);
    // On the months page a step is a whole year, not a month.
    calendar.navigateNextClicked();
    QCOMPARE(calendar.date(), QDate(2026, 12, 28));
    QCOMPARE(calendar.navigationBar()->getNavigateText(), QStringLiteral("2026"));
}

void TestCalendar::choosingItemsLeadsDown()
{
    Window window;
    Calendar &calendar = window.calendar;
    calendar.showCalendarOn(QDate(2026, 1, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&window.parent, kConditionDeadlineMs));
    calendar.showPage(Calendar::MonthPage);
    // The grey 3 after January's last day opens 3 February.
    press(calendar.monthGrid()->dayCell(5, 1));
    QCOMPARE(calendar.page(), Calendar::DayPage);
    QCOMPARE(calendar.date(), QDate(2026, 2, 3));

    calendar.showPage(Calendar::YearsPage);
    press(calendar.yearsPicker()->cell(10)); // 2029
    QCOMPARE(calendar.page(), Calendar::MonthsPage);
    // Choosing a year keeps the month and day and opens the months page, where choosing a month
    // keeps the year and day.
    QCOMPARE(calendar.date(), QDate(2029, 2, 3));
    press(calendar.monthsPicker()->cell(6)); // July
    QCOMPARE(calendar.page(), Calendar::MonthPage);
    QCOMPARE(calendar.date(), QDate(2029, 7, 3));
    QCOMPARE(calendar.navigationBar()->getNavigateText(), QStringLiteral("JULY 2029"));
}

void TestCalendar::choosingAMonthWithoutTheDayTakesItsLastDay()
{
    Window window;
    Calendar &calendar = window.calendar;
    calendar.showCalendarOn(QDate(2024, 1, 31));
    calendar.showPage(Calendar::MonthsPage);
    // The slot is called directly, as a picker's value would reach it. 2024 is a leap year, so 31
    // January becomes 29 February; going on to 2025 cuts that to 28.
    calendar.monthChanged(2);
    QCOMPARE(calendar.date(), QDate(2024, 2, 29));
    calendar.showPage(Calendar::YearsPage);
    calendar.yearChanged(2025);
    QCOMPARE(calendar.date(), QDate(2025, 2, 28));
    QCOMPARE(calendar.page(), Calendar::MonthsPage);
}

void TestCalendar::sizeFollowsTheScaleAndStaysCentred()
{
    Window window;
    Calendar &calendar = window.calendar;
    QCOMPARE(calendar.geometry(), QRect(500 - 162, 400 - 205, 324, 410));
    QCOMPARE(calendar.closeButton()->size(), QSize(45, 45));
    QCOMPARE(calendar.moveButton()->size(), QSize(45, 45));
    // Moved off centre first, so that the next check shows the scale change centring the panel
    // again.
    calendar.move(10, 10);
    setInterfaceScale(1.5);
    // 324 and 410 times 1.5 give 486 and 615; the corner is (1000 - 486) / 2 = 257 and (800 - 615)
    // / 2 = 92, with the half dropped.
    QCOMPARE(calendar.geometry(), QRect(257, 92, 486, 615));
    // 45 times 1.5 is 67.5, and the half is dropped here too.
    QCOMPARE(calendar.settingsButton()->size(), QSize(67, 67));
}

TAVRIN_TEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
