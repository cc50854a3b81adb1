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
    void strokeShowsAfterThePagesPanelAndADeletedPage();
    void ctrlYRedoesOnTheRealScreen();

private:
    // Where the bar's parts are: the same window laid out in this process at the same size.
    void measureLayout();
    // Starts the program in the classic interface and waits until its bar is painted.
    bool startWithBar(ProgramRun &run);

    VirtualScreen m_screen;
    QPoint m_more;
    QRect m_barGap;
    QRect m_moreRow;
    QPoint m_newPage;
    QPoint m_pages;
    QPoint m_deletePage;
    QPoint m_pens;
    QPoint m_pencil;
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
    const auto centreOf = [&window](QWidget *widget) {
        return widget && widget->isVisible() ? widget->mapTo(&window, widget->rect().center())
                                             : QPoint();
    };
    m_newPage = centreOf(bar->item(QStringLiteral("New Page")));
    m_pages = centreOf(bar->item(QStringLiteral("Pages")));
    m_deletePage = centreOf(bar->item(QStringLiteral("Delete Page")));
    CustomWidget *pens = bar->item(QStringLiteral("Pens"));
    m_pens = centreOf(pens);
    QVERIFY(!m_newPage.isNull() && !m_pages.isNull() && !m_deletePage.isNull() && !m_pens.isNull());
    QTest::mouseClick(pens, Qt::LeftButton, {}, pens->rect().center());
    QTRY_VERIFY(bar->panel(ClassicMenu::PensPanel)->isVisible());
    m_pencil = centreOf(bar->panel(ClassicMenu::PensPanel)
                                ->findChild<CustomWidget *>(QStringLiteral("Pencil")));
    QVERIFY(!m_pencil.isNull());
    bar->panel(ClassicMenu::PensPanel)->hide();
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

bool TestClassicMenuRun::startWithBar(ProgramRun &run)
{
    if (!m_screen.startProgram(run, "[General]\nclassicMode=true\n"))
        return false;
    QImage shot;
    const QPoint gap = m_barGap.center();
    return m_screen.waitForScreen(
            [gap](const QImage &screen) { return QColor(screen.pixel(gap)) == kBarGrey; }, &shot,
            QStringLiteral("classicmenu-run-bar.png"));
}

namespace {
// Whether the screen shows a stroke along the line: most of the line's middle is no longer the
// page's white.
bool showsLine(const QImage &screen, const QList<QPoint> &line)
{
    int marked = 0;
    for (int i = line.size() / 5; i < line.size() * 4 / 5; ++i) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (qGray(screen.pixel(line.at(i) + QPoint(0, dy))) < 128) {
                ++marked;
                break;
            }
        }
    }
    return marked >= line.size() / 2;
}

QList<QPoint> strokeLine()
{
    QList<QPoint> line;
    for (int step = 0; step <= 20; ++step)
        line.append(QPoint(300 + step * 15, 300 + step * 6));
    return line;
}
} // namespace

// New Page, Pages, a tap on the board that closes them, Delete Page (answered with OK), then a
// Pencil stroke on the page that is left: the stroke shows on the screen.
void TestClassicMenuRun::strokeShowsAfterThePagesPanelAndADeletedPage()
{
    ProgramRun run;
    QVERIFY(startWithBar(run));
    QImage shot;
    for (const QPoint &point :
         {m_newPage, m_pages, QPoint(200, 450), m_deletePage, m_pens, m_pencil})
        QVERIFY(m_screen.clickAndSettle(point));
    const QList<QPoint> line = strokeLine();
    QVERIFY(m_screen.stroke(line));
    const auto strokeShown = [&line](const QImage &screen) { return showsLine(screen, line); };
    QVERIFY2(m_screen.waitForScreen(strokeShown, &shot,
                                    QStringLiteral("classicmenu-run-stroke.png")),
             "the stroke does not show; screen saved as classicmenu-run-stroke.png");

    run.terminate();
    QVERIFY(run.waitForFinished());
}

// A Pencil stroke taken back with Ctrl+Z comes again with Ctrl+Y, on the X server's own
// keyboard scheme, where the toolkit knows only Ctrl+Shift+Z as redo.
void TestClassicMenuRun::ctrlYRedoesOnTheRealScreen()
{
    ProgramRun run;
    QVERIFY(startWithBar(run));
    QImage shot;
    QVERIFY(m_screen.clickAndSettle(m_pens));
    QVERIFY(m_screen.clickAndSettle(m_pencil));
    const QList<QPoint> line = strokeLine();
    QVERIFY(m_screen.stroke(line));
    const auto shown = [&line](const QImage &screen) { return showsLine(screen, line); };
    const auto gone = [&line](const QImage &screen) { return !showsLine(screen, line); };
    QVERIFY(m_screen.waitForScreen(shown, &shot, QStringLiteral("classicmenu-run-drawn.png")));
    // The keys go to the window under the pointer, which stands on the board.
    QVERIFY(m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
    QVERIFY(m_screen.waitForScreen(gone, &shot, QStringLiteral("classicmenu-run-undone.png")));
    QVERIFY(m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
    QVERIFY2(m_screen.waitForScreen(shown, &shot, QStringLiteral("classicmenu-run-redone.png")),
             "Ctrl+Y did not bring the stroke back; screen saved as classicmenu-run-redone.png");

    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestClassicMenuRun)
#include "tst_classicmenu_run.moc"
