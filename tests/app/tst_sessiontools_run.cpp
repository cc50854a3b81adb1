// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QFile>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
} // namespace

// The real program on a virtual screen: the session tools panel pulled out by its handle goes
// away by itself when the teacher touches the board, as the focus leaves it.
class TestSessionToolsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panelHidesWhenTheBoardIsTouched();

private:
    // Where the handle and the panel are: the same window laid out here at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QPoint m_handle;
    QPoint m_menuButton; // a corner of an unchecked menu button of the shown panel
    QColor m_menuButtonColour;
};

void TestSessionToolsRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestSessionToolsRun::measureLayout()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    PullOutWidget *handle = window.handles().at(1);
    QCOMPARE(handle->kind(), int(PullOutWidget::SessionTools));
    m_handle = handle->mapTo(&window, handle->rect().center());
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_handle);
    SessionToolsDialog *panel = window.touchMenu()->sessionToolsDialog();
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    CustomWidget *subjects = panel->menuButtons().at(1);
    m_menuButton = subjects->mapTo(&window, QPoint(4, 4));
    m_menuButtonColour = subjects->backgroundColor();
    QVERIFY(m_menuButtonColour.isValid());
}

void TestSessionToolsRun::panelHidesWhenTheBoardIsTouched()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const QColor colour = m_menuButtonColour;
    const QPoint at = m_menuButton;
    const auto panelShown
            = [colour, at](const QImage &screen) { return QColor(screen.pixel(at)) == colour; };
    QImage shot;
    QVERIFY2(!panelShown(m_screen.grab()), "the panel stands there before it was pulled out");

    m_screen.click(m_handle);
    QVERIFY2(m_screen.waitForScreen(panelShown, &shot,
                                    QStringLiteral("sessiontools-run-open-failure.png")),
             "the handle did not bring the panel; screen saved as "
             "sessiontools-run-open-failure.png");

    // A touch on the board, far from the panel, takes the focus.
    m_screen.click(QPoint(kScreenWidth - 300, kScreenHeight / 2));
    QVERIFY2(m_screen.waitForScreen(
                     [&panelShown](const QImage &screen) { return !panelShown(screen); }, &shot,
                     QStringLiteral("sessiontools-run-hide-failure.png")),
             "the panel stayed after the board took the focus; screen saved as "
             "sessiontools-run-hide-failure.png");
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestSessionToolsRun)
#include "tst_sessiontools_run.moc"
