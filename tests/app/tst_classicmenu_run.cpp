#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "ui/classic/classicmenu.h"

#include <QDir>
#include <QFile>

namespace {
constexpr int kScreenWidth = 1000;
constexpr int kScreenHeight = 700;
const QColor kBarGrey(213, 213, 213);
} // namespace

// The real program on a virtual screen 1000 pixels wide, started with the classic interface
// on: the bar stands at the top with fifteen items and "More...", which opens the row of the
// other fifteen and closes it again on a second click.
class TestClassicMenuRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void moreRowOpensAndClosesOnTheRealScreen();

private:
    // Where the bar's parts are: the same window laid out in this process at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QPoint m_more;
    QRect m_barGap;
    QRect m_moreRow;
};

void TestClassicMenuRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());
    measureLayout();
}

void TestClassicMenuRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    ClassicMenu *bar = window.classicBar();
    QCOMPARE(bar->shownItemCount(), 15);
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    m_more = more->mapTo(&window, more->rect().center());
    // The two pixels between the first two items show the bar itself.
    const QRect first(bar->items().first()->mapTo(&window, QPoint(0, 0)),
                      bar->items().first()->size());
    m_barGap = QRect(first.right() + 1, first.top(), 2, first.height());
    QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    m_moreRow = bar->moreDialog()->geometry();
    QCOMPARE(m_moreRow.size(), QSize(820, 67));
    settings->classicMode = false;
}

void TestClassicMenuRun::moreRowOpensAndClosesOnTheRealScreen()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nclassicMode=true\n"));

    // A busy machine may paint the bar some time after the window stands.
    QImage shot;
    const QPoint gap = m_barGap.center();
    const auto barShown
            = [gap](const QImage &screen) { return QColor(screen.pixel(gap)) == kBarGrey; };
    QVERIFY2(m_screen.waitForScreen(barShown, &shot, QStringLiteral("classicmenu-run-bar.png")),
             "no classic bar at the top; screen saved as classicmenu-run-bar.png");
    // Inside the row, in the gap after its first item; it is not there yet.
    const QPoint inRow(m_moreRow.x() + 52, m_moreRow.y() + 30);
    QVERIFY(QColor(shot.pixel(inRow)) != kBarGrey);

    m_screen.click(m_more);
    const auto rowShown
            = [inRow](const QImage &screen) { return QColor(screen.pixel(inRow)) == kBarGrey; };
    QVERIFY2(m_screen.waitForScreen(rowShown, &shot, QStringLiteral("classicmenu-run-failure.png")),
             "no More row under the bar; screen saved as classicmenu-run-failure.png");
    // The row ends at the window's right edge and starts 820 pixels before it.
    QCOMPARE(m_moreRow.right(), kScreenWidth - 1);
    QVERIFY(QColor(shot.pixel(m_moreRow.x() - 3, m_moreRow.y() + 30)) != kBarGrey);

    m_screen.clickAndSettle(m_more);
    shot = m_screen.grab();
    QVERIFY(QColor(shot.pixel(inRow)) != kBarGrey);

    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestClassicMenuRun)
#include "tst_classicmenu_run.moc"
