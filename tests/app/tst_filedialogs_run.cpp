// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"

#include <QCursor>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
} // namespace

// The real program on a screen larger than the widget tests' one, with no window manager:
// touch Home → Open shows the file dialog at the size its folder box and columns ask for,
// centred on the program's window and inside the screen. With a window manager, which frames
// the dialog only once it shows, the frame too stands off the bar.
class TestFileDialogsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openDialogTakesItsRoomOnALargeScreen();
    void framedDialogStaysOffTheBar();

private:
    // The dialog's place and size on the screen, as xdotool reports them; null until it shows.
    QRect dialogPlace(qint64 pid) const;
    // Where the controls are: the same window laid out in this process at the same size.
    void measure();

    VirtualScreen m_screen;
    QPoint m_home;
    QPoint m_open;
    QRect m_bar;
};

void TestFileDialogsRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measure();
}

void TestFileDialogsRun::measure()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    QVERIFY(VirtualScreen::useProgramFont());
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto onScreen = [&window](QWidget *widget) {
        return widget->mapTo(widget->window(), widget->rect().center())
               + widget->window()->geometry().topLeft() - window.geometry().topLeft();
    };
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    QWidget *home = navigation->homeButton();
    QVERIFY(home && home->isVisible());
    m_bar = QRect(window.touchMenu()->mapTo(&window, QPoint()), window.touchMenu()->size());
    m_home = onScreen(home);
    QCursor::setPos(home->mapToGlobal(home->rect().center()));
    QTest::mouseClick(home->window()->windowHandle(), Qt::LeftButton, {},
                      home->mapTo(home->window(), home->rect().center()));
    ModernDialogHome *homeDialog = navigation->homeDialog();
    QTRY_VERIFY(homeDialog && homeDialog->isVisible() && !homeDialog->isAnimationRunning());
    auto *open = homeDialog->findChild<CustomWidget *>(QStringLiteral("buttonOpen"));
    QVERIFY(open && open->isVisible());
    m_open = onScreen(open);
}

void TestFileDialogsRun::openDialogTakesItsRoomOnALargeScreen()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    m_screen.clickAndSettle(m_home);
    m_screen.click(m_open);
    QRect placed;
    QTRY_VERIFY_WITH_TIMEOUT(!(placed = dialogPlace(pid)).isEmpty(), kConditionDeadlineMs);
    const QRect screen(0, 0, kScreenWidth, kScreenHeight);
    const QString found = QStringLiteral("%1 x %2 at %3,%4")
                                  .arg(placed.width())
                                  .arg(placed.height())
                                  .arg(placed.x())
                                  .arg(placed.y());
    QVERIFY2(screen.contains(placed), qPrintable(found));
    // Far beyond the toolkit's own 535 px, and short of the whole screen it does not need.
    QVERIFY2(placed.width() >= 1000 && placed.height() >= 640, qPrintable(found));
    QVERIFY2(placed.width() < kScreenWidth && placed.height() < kScreenHeight, qPrintable(found));
    // The program's window fills the screen: the dialog stands at its centre.
    QVERIFY2((placed.center() - screen.center()).manhattanLength() <= 4, qPrintable(found));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

QRect TestFileDialogsRun::dialogPlace(qint64 pid) const
{
    const QStringList windows = m_screen.windows(pid, QStringLiteral("Open File"));
    return windows.isEmpty() ? QRect() : m_screen.windowGeometry(windows.constLast());
}

void TestFileDialogsRun::framedDialogStaysOffTheBar()
{
    if (!m_screen.startWindowManager())
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + m_screen.windowManagerLog()));
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    m_screen.clickAndSettle(m_home);
    m_screen.click(m_open);
    QRect inner;
    QTRY_VERIFY_WITH_TIMEOUT(!(inner = dialogPlace(pid)).isEmpty(), kConditionDeadlineMs);
    const QString window = m_screen.windows(pid, QStringLiteral("Open File")).constLast();
    // The frame the window manager put around it: left, right, top and bottom.
    QList<int> extents;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                QProcess xprop;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
                xprop.setProcessEnvironment(environment);
                xprop.start(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
                if (!xprop.waitForFinished(30000))
                    return false;
                const QRegularExpression numbers(
                        QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
                const QRegularExpressionMatch match
                        = numbers.match(QString::fromLocal8Bit(xprop.readAllStandardOutput()));
                if (!match.hasMatch())
                    return false;
                extents.clear();
                for (int i = 1; i <= 4; ++i)
                    extents.append(match.captured(i).toInt());
                return extents.at(2) > 0;
            }(),
            kConditionDeadlineMs);
    // Its place once the program has answered the frame.
    QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                inner = dialogPlace(pid);
                const QRect outer = inner.adjusted(-extents.at(0), -extents.at(2), extents.at(1),
                                                   extents.at(3));
                return !outer.intersects(m_bar)
                       && QRect(0, 0, kScreenWidth, kScreenHeight).contains(outer);
            }(),
            kConditionDeadlineMs);
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestFileDialogsRun)
#include "tst_filedialogs_run.moc"
