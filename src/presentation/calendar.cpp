/*
 * Keeps one date, m_date, and shows it on one of four pages, which showPage switches. The
 * navigation title leads outward from the month grid to the months and then the years; a choice on
 * a page writes m_date and steps back inward, from year to months, month to grid and day to sheet.
 * The arrows move m_date on the month grid and the months page, but on the years page they move
 * just the span shown. The title text is also read back as state, so its format matters to
 * monthChanged and to the arrows.
 */
#include "calendar.h"

#include "calendarday.h"
#include "calendarlist.h"
#include "calendarmonth.h"
#include "core/settings.h"
#include "navigatewidget.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace {
const QString kFolder = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Calendar/");
constexpr int kMonths = 12;
// Ten years of a decade with one neighbour on each side, which fills the twelve cells of a
// CalendarList.
constexpr int kYearsShown = 12;
constexpr int kDecade = 10;
// Half of kWidth and kHeight, used to centre the panel; the header's 60 and the body's 350
// likewise add up to the height of 410. A change to one needs the others changed too.
constexpr double kHalfWidth = 162.0;
constexpr double kHalfHeight = 205.0;
constexpr double kWidth = 324.0;
constexpr double kHeight = 410.0;
constexpr double kHeaderHeight = 60.0;
constexpr double kBodyHeight = 350.0;
constexpr double kButtonSide = 45.0;
constexpr int kHeaderMarginRight = 10;
constexpr int kStartHeaderMargin = 20;

// The same day in another month or year, or that month's last day when it has no such day.
QDate validDate(int year, int month, int day)
{
    // The first of the month tests year and month without the day, and gives the length to cap the
    // day by: day 31 in April becomes 30, and 29 February taken to 2023 becomes 28.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return QDate();
    return QDate(year, month, qMin(day, first.daysInMonth()));
}
} // namespace

Calendar::Calendar(QWidget *parent)
    : CustomWidget(parent)
{
    m_date = QDate::currentDate();
    m_topLayout = new QVBoxLayout(this);
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->setSpacing(0);

    m_header = new CustomWidget(this);
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(kStartHeaderMargin, 0, kStartHeaderMargin, 0);
    auto makeButton = [this](const QString &icon) {
        auto *button = new CustomWidget(m_header);
        button->setIconPath(kFolder + icon);
        button->setThemeObject(QStringLiteral("DialogHeaderButton"));
        button->setBackgroundEllipse(true);
        return button;
    };
    m_moveButton = makeButton(QStringLiteral("Move.png"));
    m_moveButton->setMoveRequestMode(true);
    m_settingsButton = makeButton(QStringLiteral("Settings.png"));
    m_closeButton = makeButton(QStringLiteral("Close.png"));
    headerLayout->addWidget(m_moveButton);
    headerLayout->addWidget(m_settingsButton);
    headerLayout->addWidget(m_closeButton);

    m_body = new CustomWidget(this);
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    m_navigation = new NavigateWidget(m_body);
    m_daySheet = new CalendarDay(m_body);
    m_monthGrid = new CalendarMonth(m_body);
    m_monthsPicker = new CalendarList(m_body);
    m_yearsPicker = new CalendarList(m_body);
    bodyLayout->addWidget(m_daySheet);
    bodyLayout->addWidget(m_navigation);
    bodyLayout->addWidget(m_monthGrid);
    bodyLayout->addWidget(m_monthsPicker);
    bodyLayout->addWidget(m_yearsPicker);

    // The names go in calendar order because the picker reports a month by its place in this list.
    // There must be exactly as many as the picker has cells, or setItems ignores them.
    QStringList months;
    for (int month = 1; month <= kMonths; ++month)
        months.append(QLocale().monthName(month, QLocale::ShortFormat));
    m_monthsPicker->setItems(months);

    m_topLayout->addWidget(m_header);
    m_topLayout->addWidget(m_body);
    // Needs the header, body, buttons and pages built above, since it sizes them all.
    updateScale();
    setCloseOnCtrlW(true);
    m_header->setThemeObject(QStringLiteral("DialogHeader"));
    m_header->setMoveRequestMode(true, this);
    m_body->setThemeObject(QStringLiteral("Calendar"));

    connect(m_closeButton, &CustomWidget::clicked, this, &QWidget::close);
    connect(m_moveButton, &CustomWidget::moveRequest, this, &Calendar::onMoveRequest);
    connect(m_settingsButton, &CustomWidget::clicked, this, &Calendar::onSettingsClicked);
    connect(m_monthGrid, &CalendarMonth::pressed, this, &Calendar::calendarItemClicked);
    connect(m_monthsPicker, &CalendarList::clickedValue, this, &Calendar::monthChanged);
    connect(m_yearsPicker, &CalendarList::clickedValue, this, &Calendar::yearChanged);
    connect(m_navigation, &NavigateWidget::buttonBackClicked, this, &Calendar::navigateBackClicked);
    connect(m_navigation, &NavigateWidget::buttonNextClicked, this, &Calendar::navigateNextClicked);
    connect(m_navigation, &NavigateWidget::buttonDateClicked, this, &Calendar::navigateDateClicked);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Calendar::updateScale);

    showPage(DayPage);
}

void Calendar::showCalendar()
{
    showCalendarOn(QDate::currentDate());
}

void Calendar::showCalendarOn(const QDate &date)
{
    // The date is set and the page filled before the panel is shown, so it opens on the right day,
    // whatever page it was left on.
    m_date = date;
    showPage(DayPage);
    showWidget(false, true);
}

// Callers change m_date first, as the page is filled from it here. m_page is what the arrow, title
// and settings slots branch on, so pages must be switched through this method and not by showing
// the widgets directly.
void Calendar::showPage(PageNames page)
{
    m_page = page;
    m_daySheet->setVisible(page == DayPage);
    m_navigation->setVisible(page != DayPage);
    m_monthGrid->setVisible(page == MonthPage);
    m_monthsPicker->setVisible(page == MonthsPage);
    m_yearsPicker->setVisible(page == YearsPage);
    switch (page) {
    case DayPage:
        m_daySheet->setDate(m_date);
        break;
    case MonthPage:
        m_navigation->setNavigateText(QLocale().toString(m_date, QStringLiteral("MMMM yyyy")));
        m_monthGrid->setDate(m_date.month(), m_date.year());
        break;
    case MonthsPage:
        m_navigation->setNavigateText(QString::number(m_date.year()));
        // Months count from 1 and cells from 0, so March marks cell 2.
        m_monthsPicker->selectItem(m_date.month() - 1);
        break;
    case YearsPage:
        // Starts one year before the decade: 2024 gives 2024 - 4 - 1 = 2019, and the page runs
        // from 2019 to 2030.
        showYears(m_date.year() - m_date.year() % kDecade - 1);
        break;
    }
}

// Fills the years page from firstYear without touching m_date. The first year is kept nowhere but
// in the title, from which the arrows take it again.
void Calendar::showYears(int firstYear)
{
    QStringList years;
    for (int i = 0; i < kYearsShown; ++i)
        years.append(QString::number(firstYear + i));
    m_yearsPicker->setItems(years);
    m_navigation->setNavigateText(
            QStringLiteral("%1-%2").arg(firstYear).arg(firstYear + kYearsShown - 1));
    // When the span does not hold the year of m_date, indexOf gives -1 and selectItem leaves no
    // cell marked.
    m_yearsPicker->selectItem(years.indexOf(QString::number(m_date.year())));
}

// On the years page the title does nothing, as there is no wider page to go to.
void Calendar::navigateDateClicked()
{
    if (m_page == MonthPage)
        showPage(MonthsPage);
    else if (m_page == MonthsPage)
        showPage(YearsPage);
}

// This is the way from the day sheet to the month grid, since the navigation bar is hidden there;
// on the other pages the button has no effect.
void Calendar::onSettingsClicked()
{
    if (m_page == DayPage)
        showPage(MonthPage);
}

void Calendar::navigateBackClicked()
{
    switch (m_page) {
    case MonthPage:
        // addMonths shortens the day where it must, and the day stays shortened: 31 March goes
        // back to 28 February in 2023, and forward again to 28 March.
        m_date = m_date.addMonths(-1);
        m_navigation->setNavigateText(QLocale().toString(m_date, QStringLiteral("MMMM yyyy")));
        // The cells are reused for the new month, so a mark left on one would point at another
        // date.
        m_monthGrid->unselectDay();
        m_monthGrid->setDate(m_date.month(), m_date.year());
        break;
    case MonthsPage:
        // The month stays the same, so the mark in the months picker still holds and only the
        // title needs changing.
        m_date = m_date.addYears(-1);
        m_navigation->setNavigateText(QString::number(m_date.year()));
        break;
    case YearsPage:
        // The title "2019-2030" yields 2019, and the page before it starts at 2009. This relies on
        // years of four digits. Both spans hold 2019 and 2020, as twelve years are shown but the
        // step is ten.
        showYears(m_navigation->getNavigateText().left(4).toInt() - kDecade);
        break;
    default:
        break;
    }
}

void Calendar::navigateNextClicked()
{
    switch (m_page) {
    case MonthPage:
        m_date = m_date.addMonths(1);
        m_navigation->setNavigateText(QLocale().toString(m_date, QStringLiteral("MMMM yyyy")));
        m_monthGrid->unselectDay();
        m_monthGrid->setDate(m_date.month(), m_date.year());
        break;
    case MonthsPage:
        m_date = m_date.addYears(1);
        m_navigation->setNavigateText(QString::number(m_date.year()));
        break;
    case YearsPage:
        showYears(m_navigation->getNavigateText().left(4).toInt() + kDecade);
        break;
    default:
        break;
    }
}

// Here name is the day number as text and month is an offset from the month shown, not a month
// number: -1, 0 or 1 as CalendarMonth sets it on its cells.
void Calendar::calendarItemClicked(QString name, int month)
{
    // With 31 January 2023 shown, a press on the 3 of the next month first shifts to 28 February
    // and then takes day 3, giving 3 February.
    const QDate shifted = m_date.addMonths(month);
    const QDate chosen = validDate(shifted.year(), shifted.month(), name.toInt());
    if (chosen.isValid())
        m_date = chosen;
    showPage(DayPage);
}

void Calendar::monthChanged(int month)
{
    // On the months page the title is the bare year, so it converts as a whole. The day is carried
    // over and capped: 31 with June chosen becomes 30 June.
    const QDate chosen = validDate(m_navigation->getNavigateText().toInt(), month, m_date.day());
    if (chosen.isValid())
        m_date = chosen;
    showPage(MonthPage);
}

void Calendar::yearChanged(int year)
{
    // Month and day are kept, apart from 29 February in a common year, which becomes the 28th. The
    // months page follows, so that the choice can be narrowed further.
    const QDate chosen = validDate(year, m_date.month(), m_date.day());
    if (chosen.isValid())
        m_date = chosen;
    showPage(MonthsPage);
}

void Calendar::onMoveRequest(QPoint delta)
{
    move(pos() + delta);
}

// Runs at construction and on each scale request. It places the panel anew from the parent's size,
// so a position it was dragged to is given up.
void Calendar::updateScale()
{
    const double s = Settings::instance()->uiScale;
    m_scale = s;
    const QSize parentSize = parentWidget() ? parentWidget()->size() : QSize();
    // In a parent of 1920 by 1080 at scale 1, the panel goes to 960 - 162 = 798 and 540 - 205 =
    // 335.
    setGeometry(int(parentSize.width() * 0.5 - s * kHalfWidth),
                int(parentSize.height() * 0.5 - s * kHalfHeight), int(s * kWidth),
                int(s * kHeight));
    m_header->setMaximumHeight(int(s * kHeaderHeight));
    m_body->setMaximumHeight(int(s * kBodyHeight));
    // Needs the geometry set above, because the margin is worked out from width(): 324 wide with a
    // button of 45 gives 162 - 22.5, cut to 139.
    const int g = int(s * kButtonSide);
    // The move button begins at the header's middle.
    m_header->layout()->setContentsMargins(int(width() * 0.5 - g * 0.5), 0, kHeaderMarginRight, 0);
    for (CustomWidget *button : {m_moveButton, m_closeButton, m_settingsButton})
        button->setFixedSize(g, g);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    m_daySheet->setScale(s);
    m_navigation->setScale(s);
    m_monthGrid->setScale(s);
    m_monthsPicker->setScale(s);
    m_yearsPicker->setScale(s);
}

#include "moc_calendar.cpp"
