// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QFile>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
} // namespace

// The real program on a virtual screen: the bar-chart tool chosen on the Inkform palette,
// opened from the Presentation Tools tile, refuses a base line that is too short and a line
// that is neither horizontal nor vertical, with its messages.
class TestInkformRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barChartToolRefusesWrongLines();

private:
    // Where the handle, the page button, the tile and the palette's button are: the same
    // window laid out here at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QPoint m_handle;
    QPoint m_presentation;
    // A point of that button's dark face, clear of its white icon.
    QPoint m_presentationFace;
    QPoint m_tile;
    QPoint m_barChart;
};

void TestInkformRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestInkformRun::measureLayout()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre
            = [](QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); };
    PullOutWidget *handle = window.handles().at(1);
    QCOMPARE(handle->kind(), int(PullOutWidget::SessionTools));
    m_handle = centre(handle);
    SessionToolsDialog *panel = SessionToolsRig::pullOutPanel(&window);
    QVERIFY(panel);
    CustomWidget *button = panel->menuButtons().value(2);
    QVERIFY(button && button->text() == QStringLiteral("Presentation\nTools"));
    m_presentation = centre(button);
    m_presentationFace = button->mapToGlobal(QPoint(3, 3));
    QVERIFY(window.grab().toImage().pixelColor(button->mapTo(&window, QPoint(3, 3)))
            != QColor(Qt::white));
    MainWindowRig::click(button);
    QWidget *page = panel->currentPage();
    QVERIFY(page && page->isVisible());
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Inkform"));
    QVERIFY(tile);
    m_tile = centre(tile);
    MainWindowRig::click(tile);
    ModernInkformDialog *palette = nullptr;
    QTRY_VERIFY((palette = window.findChild<ModernInkformDialog *>()) && palette->isVisible());
    auto *bar = palette->findChild<CustomWidget *>(QStringLiteral("barChart"));
    QVERIFY(bar);
    m_barChart = centre(bar);
}

void TestInkformRun::barChartToolRefusesWrongLines()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");

    // The panel comes out as a finger pulls its handle; then its page, tile and the palette.
    m_screen.drag(m_handle, m_handle + QPoint(240, 0), 6);
    QImage shot;
    const QPoint button = m_presentationFace;
    QVERIFY2(m_screen.waitForScreen(
                     [button](const QImage &screen) {
                         return QColor(screen.pixel(button)) != QColor(Qt::white);
                     },
                     &shot, QStringLiteral("inkform-run-panel-failure.png")),
             "the panel did not come out; screen saved as inkform-run-panel-failure.png");
    // Its slide has settled once the button stands still.
    QTest::qWait(300);
    m_screen.clickAndSettle(m_presentation);
    m_screen.click(m_tile);
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_PIE_CHART")),
             "the Inkform tile did not choose the pie-chart tool");
    m_screen.click(m_barChart);
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_BAR_CHART")),
             "the palette's button did not choose the bar-chart tool");

    // At zoom 1 screen pixels are board units.
    m_screen.drag(QPoint(900, 600), QPoint(910, 600));
    QVERIFY2(ProgramRun::waitForText(
                     log,
                     QStringLiteral("Inkform message: Line is too short - 10, min - 20 pixels")),
             qPrintable(ProgramRun::readText(log).right(2000)));
    m_screen.drag(QPoint(800, 700), QPoint(900, 700));
    m_screen.drag(QPoint(1100, 700), QPoint(1200, 600));
    QVERIFY2(ProgramRun::waitForText(
                     log, QStringLiteral("Inkform message: Only vertical or horizontal lines are "
                                         "accepted")),
             qPrintable(ProgramRun::readText(log).right(2000)));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestInkformRun)
#include "tst_inkform_run.moc"
