// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "presentation/calendar.h"
#include "presentation/calendarday.h"
#include "presentation/calendarlist.h"
#include "presentation/calendarmonth.h"
#include "presentation/daywidget.h"
#include "presentation/navigatewidget.h"
#include "ui/classic/classicmenu.h"

#include <QLabel>

#include <memory>

// The calendar as a teacher opens it, "Calendar" under the classic bar's "Others": the day
// sheet's texts stand out from the sheet's light background.
class TestMainWindowCalendar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void daySheetTextIsReadable();
    void monthYearAndDecadeSheetsAreReadable();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowCalendar::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowCalendar::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowCalendar::daySheetTextIsReadable()
{
    ClassicMenu *bar = m_window->classicBar();
    ClassicBarRig::clickOthersItem(bar, QStringLiteral("Calendar"));

    Calendar *calendar = nullptr;
    QTRY_VERIFY((calendar = m_window->findChild<Calendar *>()) && calendar->isVisible());
    CalendarDay *sheet = calendar->daySheet();
    QTRY_VERIFY(sheet->isVisible());
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 3);
    // What the sheet shows, the day number's label among it: its darkest pixels (the text)
    // differ clearly from its lightest (the background).
    const QImage shown = sheet->grab().toImage();
    for (QLabel *label : labels) {
        QVERIFY(!label->text().isEmpty());
        const QRect area(label->mapTo(sheet, QPoint(0, 0)), label->size());
        int darkest = 255;
        int lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const int gray = qGray(shown.pixel(x, y));
                darkest = qMin(darkest, gray);
                lightest = qMax(lightest, gray);
            }
        }
        QVERIFY2(lightest - darkest > 128,
                 qPrintable(label->text() + QStringLiteral(": ") + QString::number(darkest)
                            + QStringLiteral(" to ") + QString::number(lightest)));
    }
}

// The day sheet's settings button turns to the month, its title to the year's months and then
// to the decade's years: every cell's text stands out from the light sheet.
void TestMainWindowCalendar::monthYearAndDecadeSheetsAreReadable()
{
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Calendar"));
    Calendar *calendar = nullptr;
    QTRY_VERIFY((calendar = m_window->findChild<Calendar *>()) && calendar->isVisible());
    QTest::mouseClick(calendar->settingsButton(), Qt::LeftButton);
    QTRY_COMPARE(calendar->page(), Calendar::MonthPage);
    // The whole calendar is grabbed: the sheets leave their background to the calendar's body.
    const auto checkCells = [calendar](QWidget *sheet, const QString &name) {
        const QImage shown = calendar->grab().toImage();
        for (DayWidget *cell : sheet->findChildren<DayWidget *>()) {
            if (cell->text().isEmpty() || cell->isOtherMonth() || cell->isSelected())
                continue;
            const QRect area(cell->mapTo(calendar, QPoint(0, 0)), cell->size());
            const double contrast = Contrast::ofArea(shown, area);
            QVERIFY2(
                    contrast >= 4.5,
                    qPrintable(
                            QStringLiteral("%1 \"%2\": %3").arg(name, cell->text()).arg(contrast)));
        }
    };
    checkCells(calendar->monthGrid(), QStringLiteral("month"));
    QTest::mouseClick(calendar->navigationBar()->titleButton(), Qt::LeftButton);
    QTRY_COMPARE(calendar->page(), Calendar::MonthsPage);
    checkCells(calendar->monthsPicker(), QStringLiteral("year"));
    QTest::mouseClick(calendar->navigationBar()->titleButton(), Qt::LeftButton);
    QTRY_COMPARE(calendar->page(), Calendar::YearsPage);
    checkCells(calendar->yearsPicker(), QStringLiteral("decade"));
}

TAVRIN_TEST_MAIN(TestMainWindowCalendar)
#include "tst_mainwindow_calendar.moc"
