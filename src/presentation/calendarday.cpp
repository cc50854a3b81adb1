/*
 * Shows one date as three centred labels, with a thin rule above the last. setDate changes the
 * texts and setScale the font sizes; neither depends on the other, so they can be called in either
 * order.
 */
#include "calendarday.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 15;
constexpr int kRuleHeight = 3;
constexpr int kWeekdayPixels = 40;
constexpr int kDayPixels = 170;
constexpr int kMonthYearPixels = 40;

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // No colour of its own: the calendar's theme gives its text colour, dark on the sheet's
    // light background (white text would all but vanish there).
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setBoldPixelSize(QLabel *label, int pixels)
{
    QFont font = label->font();
    font.setBold(true);
    // Cutting a small scaled size to a whole number can give 0, which QFont does not accept as a
    // pixel size, so 1 is the least.
    font.setPixelSize(qMax(1, pixels));
    label->setFont(font);
}
} // namespace

CalendarDay::CalendarDay(QWidget *parent)
    : CustomWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout->setSpacing(0);
    m_weekday = makeLabel(this);
    m_day = makeLabel(this);
    m_monthYear = makeLabel(this);
    m_rule = new CustomWidget(this);
    // The rule keeps this height at every scale, as setScale changes the fonts alone.
    m_rule->setFixedHeight(kRuleHeight);
    m_rule->setThemeObject(QStringLiteral("CalendarLine"));
    m_layout->addWidget(m_weekday);
    m_layout->addWidget(m_day);
    m_layout->addWidget(m_rule);
    m_layout->addWidget(m_monthYear);
}

QString CalendarDay::weekdayText() const
{
    return m_weekday->text();
}

QString CalendarDay::dayText() const
{
    return m_day->text();
}

QString CalendarDay::monthYearText() const
{
    return m_monthYear->text();
}

// The weekday is named in the default locale, while month and year are digits: 5 March 2024 reads
// "Tuesday", "5" and "03 - 2024" in English.
void CalendarDay::setDate(QDate date)
{
    m_weekday->setText(QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat));
    m_day->setText(QString::number(date.day()));
    m_monthYear->setText(date.toString(QStringLiteral("MM - yyyy")));
}

void CalendarDay::setScale(double scale)
{
    m_scale = scale;
    // At scale 1.5 the weekday and the month line get 60 pixels and the day number 255.
    setBoldPixelSize(m_weekday, int(scale * kWeekdayPixels));
    setBoldPixelSize(m_day, int(scale * kDayPixels));
    setBoldPixelSize(m_monthYear, int(scale * kMonthYearPixels));
}

#include "moc_calendarday.cpp"
