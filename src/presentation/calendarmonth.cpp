/*
 * Lays a month over 42 reused day cells and passes a press on one of them on as pressed, with the
 * day's text and its month offset. setDate refills the cells in place, so a mark belongs to a
 * position and not to a date; the calendar calls unselectDay before it turns to another month.
 * setScale resizes the header at once, while the day cells follow at the next setDate.
 */
#include "calendarmonth.h"

#include "daywidget.h"

#include <QGridLayout>
#include <QLocale>

namespace {
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 30;
constexpr double kTextShare = 0.6;
constexpr int kWeeks = 6;
constexpr int kDaysAWeek = 7;
// A week that starts on a Monday, whose days give the header its names.
const QDate kSomeMonday(2014, 6, 30);
} // namespace

CalendarMonth::CalendarMonth(QWidget *parent)
    : CustomWidget(parent)
{
    m_today = QDate::currentDate();
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    for (int column = 0; column < kDaysAWeek; ++column) {
        auto *cell = new DayWidget(this);
        cell->setFixedSize(kCellWidth, kCellHeight);
        cell->setBold(true);
        cell->setOnLightSheet(true);
        // A header cell is a plain label: its pressed signal is connected to nothing here, and it
        // gives up its own event filter and mouse tracking.
        cell->removeEventFilter(cell);
        cell->setMouseTracking(false);
        // Column 2 is 2 July 2014, a Wednesday, and so reads "Wed" in English.
        cell->setText(QLocale().toString(kSomeMonday.addDays(column), QStringLiteral("ddd")));
        m_layout->addWidget(cell, 0, column, Qt::AlignCenter);
        m_header.append(cell);
    }
    for (int row = 0; row < kWeeks; ++row) {
        QList<DayWidget *> week;
        for (int column = 0; column < kDaysAWeek; ++column) {
            auto *cell = new DayWidget(this);
            cell->setFixedSize(kCellWidth, kCellHeight);
            connect(cell, &DayWidget::pressed, this, &CalendarMonth::itemPressed);
            m_layout->addWidget(cell, row + 1, column, Qt::AlignCenter);
            week.append(cell);
        }
        m_rows.append(week);
    }
    // Starts on a real cell, without marking it, and is never set to null afterwards.
    m_selected = m_rows.first().first();
}

// Month and year must make a valid date, because the grid is found by walking back from the first
// to a Monday. For May 2024, whose first is a Wednesday, it starts on 29 April and ends 42 days
// later on 9 June.
void CalendarMonth::setDate(int month, int year)
{
    m_month = month;
    m_year = year;
    const int cellWidth = int(m_scale * kCellWidth);
    const int cellHeight = int(m_scale * kCellHeight);

    const QDate first(year, month, 1);
    QDate d = first;
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(-1);
    for (const QList<DayWidget *> &week : qAsConst(m_rows)) {
        for (DayWidget *cell : week) {
            cell->setToday(d == m_today);
            cell->setText(QString::number(d.day()));
            const bool otherMonth = d.month() != month;
            cell->setOtherMonth(otherMonth);
            // Days before the first get -1 and days after the month get 1, so a press can tell 30
            // April from 30 May in the same grid.
            cell->setMonthOffset(!otherMonth ? 0 : (d > first ? 1 : -1));
            d = d.addDays(1);
        }
    }
    // The cells are resized together, so the first one's text scale stands for all 42, and turning
    // pages at an unchanged scale skips the work.
    const double textScale = m_scale * kTextShare;
    if (qFuzzyCompare(m_rows.first().first()->textScale(), textScale))
        return;
    for (const QList<DayWidget *> &week : qAsConst(m_rows)) {
        for (DayWidget *cell : week) {
            cell->setFixedSize(cellWidth, cellHeight);
            cell->setTextScale(textScale);
        }
    }
}

void CalendarMonth::itemPressed(QString day, int month)
{
    // The pressed cell is known just through sender(), so this slot has to be reached by a cell's
    // signal. On a direct call the old mark is cleared and m_selected stays as it was.
    auto *cell = qobject_cast<DayWidget *>(sender());
    // A second press on the chosen cell keeps its mark.
    if (m_selected && m_selected != cell)
        m_selected->setSelected(false);
    if (cell)
        m_selected = cell;
    emit pressed(day, month);
}

// Takes the mark away but keeps m_selected pointing at the cell.
void CalendarMonth::unselectDay()
{
    if (m_selected)
        m_selected->setSelected(false);
}

void CalendarMonth::setScale(double scale)
{
    m_scale = scale;
    // Seven columns of 40 and two margins of 20 make 320 at scale 1, as wide as the month and year
    // pickers.
    m_layout->setContentsMargins(int(scale * 20), int(scale * 10), int(scale * 20),
                                 int(scale * 60));
    for (DayWidget *cell : qAsConst(m_header)) {
        cell->setFixedSize(int(scale * kCellWidth), int(scale * kCellHeight));
        cell->setTextScale(scale * kTextShare);
    }
}

#include "moc_calendarmonth.cpp"
