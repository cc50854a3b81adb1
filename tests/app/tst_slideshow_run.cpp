// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/programrun.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "presentation/slideshowwidget.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDebug>
#include <QFile>
#include <QPushButton>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;
const QString kPageSet = QStringLiteral("Setting BPage to ");
} // namespace

// The real program on a virtual screen: a slide show started from the touch panel's
// "Slide Show" tile hides the touch bar, goes on at a left click on the board and stops at a
// right click or a press held still, which give the bar back.
class TestSlideShowRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showStepsAndStopsWithThePointer();

private:
    // Where the controls are: the same window laid out in this process at the same size.
    void measure();
    // Pulls the panel out, opens the set-up from the tile and starts; true once the bar goes.
    bool startShow(qint64 pid, QRgb barPixel, const QString &failureFile);
    // Where the set-up window of about that size stands in the program under test; null until
    // it shows.
    QRect setupPlace(qint64 pid) const;

    VirtualScreen m_screen;
    QPoint m_addPage;
    QPoint m_home;
    QPoint m_handle;
    QPoint m_pageButton;
    QPoint m_tile;
    // The Start button from the set-up window's lower right corner, beside which it stands;
    // the window's place is the program's to choose.
    QPoint m_start;
    QSize m_setupSize;
};

void TestSlideShowRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measure();
}

void TestSlideShowRun::measure()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    for (ModernMenuButton *button : window.findChildren<ModernMenuButton *>()) {
        if (!button->isVisible())
            continue;
        if (button->captionText() == QLatin1String("Add Page"))
            m_addPage = centre(button);
        if (button->captionText() == QLatin1String("Home"))
            m_home = centre(button);
    }
    QVERIFY(!m_addPage.isNull() && !m_home.isNull());
    m_handle = centre(window.handles().at(1));
    SessionToolsDialog *panel = SessionToolsRig::pullOutPanel(&window);
    QVERIFY(panel);
    CustomWidget *pageButton = panel->menuButtons().value(2);
    QVERIFY(pageButton && pageButton->text() == QStringLiteral("Presentation\nTools"));
    m_pageButton = centre(pageButton);
    MainWindowRig::click(pageButton);
    SessionItemTile *tile = nullptr;
    for (SessionItemTile *candidate : panel->currentPage()->findChildren<SessionItemTile *>()) {
        if (candidate->text() == QLatin1String("Slide Show"))
            tile = candidate;
    }
    QVERIFY(tile);
    // On a screen this tall the tile shows without scrolling the page.
    const QRect shown = tile->visibleRegion().boundingRect();
    QVERIFY(!shown.isEmpty());
    m_tile = tile->mapTo(&window, shown.center());
    MainWindowRig::click(tile);
    SlideShowWidget *setup = nullptr;
    QTRY_VERIFY((setup = window.findChild<SlideShowWidget *>()) && setup->isVisible());
    QWidget *startButton = setup->findChild<QPushButton *>(QStringLiteral("pB_Start"));
    QVERIFY(startButton);
    m_start = startButton->mapTo(setup->window(), startButton->rect().center())
              - QPoint(setup->window()->width(), setup->window()->height());
    m_setupSize = setup->window()->size();
    setup->close();
}

QRect TestSlideShowRun::setupPlace(qint64 pid) const
{
    for (const QString &id : m_screen.windows(pid)) {
        // Laid out by the same code, though the screen's fonts may make it a little wider.
        const QRect place = m_screen.windowGeometry(id);
        if (qAbs(place.width() - m_setupSize.width()) <= m_setupSize.width() / 10
            && qAbs(place.height() - m_setupSize.height()) <= m_setupSize.height() / 10)
            return place;
    }
    return QRect();
}

bool TestSlideShowRun::startShow(qint64 pid, QRgb barPixel, const QString &failureFile)
{
    // Each step waits until the program has shown what the next one presses.
    const QImage beforePull = m_screen.grab();
    m_screen.drag(m_handle, m_handle + QPoint(240, 0), 8);
    m_screen.settle(beforePull);
    m_screen.clickAndSettle(m_pageButton);
    m_screen.clickAndSettle(m_tile);
    QRect place;
    if (!QTest::qWaitFor([&]() { return !(place = setupPlace(pid)).isNull(); }, 20000)) {
        qWarning() << "no set-up window of" << m_setupSize << "among" << m_screen.windows(pid);
        return false;
    }
    m_screen.click(place.topLeft() + QPoint(place.width(), place.height()) + m_start);
    // The bar goes while the show runs.
    QImage shot;
    return m_screen.waitForScreen(
            [&](const QImage &screen) { return screen.pixel(m_home) != barPixel; }, &shot,
            failureFile);
}

void TestSlideShowRun::showStepsAndStopsWithThePointer()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    m_screen.settle(QImage());
    m_screen.clickAndSettle(m_addPage);
    const QRgb barPixel = m_screen.grab().pixel(m_home);
    const int pagesBefore = ProgramRun::readText(log).count(kPageSet);

    QVERIFY2(startShow(run.process().processId(), barPixel,
                       QStringLiteral("slideshow-run-started.png")),
             "the touch bar stayed; screen saved as slideshow-run-started.png");
    // The show begins on the first page, away from the page just added.
    QVERIFY2(
            QTest::qWaitFor([&] { return ProgramRun::readText(log).count(kPageSet) > pagesBefore; },
                            kConditionDeadlineMs),
            "the show did not go to its first page");
    const int pagesShown = ProgramRun::readText(log).count(kPageSet);
    // A left click on the board goes on to the next page at once (pages stay ten seconds).
    const QPoint board(kScreenWidth / 2, kScreenHeight / 3);
    m_screen.click(board);
    QVERIFY2(QTest::qWaitFor([&] { return ProgramRun::readText(log).count(kPageSet) > pagesShown; },
                             8000),
             "no page turned at the left click");
    // A right click ends the show and brings the bar back.
    m_screen.xdotool(
            {QStringLiteral("mousemove"), QString::number(board.x()), QString::number(board.y())});
    m_screen.xdotool({QStringLiteral("click"), QStringLiteral("3")});
    QImage shot;
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) { return screen.pixel(m_home) == barPixel; }, &shot,
                     QStringLiteral("slideshow-run-stopped.png")),
             "the touch bar did not come back; screen saved as slideshow-run-stopped.png");

    // Started again, it ends at a press held still for a second, as a finger gives it.
    m_screen.settle(QImage());
    QVERIFY2(startShow(run.process().processId(), barPixel,
                       QStringLiteral("slideshow-run-restarted.png")),
             "the touch bar stayed; screen saved as slideshow-run-restarted.png");
    QTest::qWait(500);
    m_screen.xdotool(
            {QStringLiteral("mousemove"), QString::number(board.x()), QString::number(board.y())});
    m_screen.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(1200);
    m_screen.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) { return screen.pixel(m_home) == barPixel; }, &shot,
                     QStringLiteral("slideshow-run-held.png")),
             "the touch bar did not come back after the hold; screen saved as "
             "slideshow-run-held.png");
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestSlideShowRun)
#include "tst_slideshow_run.moc"
