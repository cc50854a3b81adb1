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
#include <QScopeGuard>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Where a window's inside stands on the screen, as xwininfo tells it: under a window manager
// xdotool counts the window's place inside its frame twice.
QRect insideOf(const VirtualScreen &screen, const QString &window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-display"), screen.display(), QStringLiteral("-id"), window});
    if (!xwininfo.waitForFinished(30000))
        return QRect();
    const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const auto value = [&info](const char *key) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(key)));
        return line.match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}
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
    void framedDialogStaysOffTheBarOnALaptop_data();
    void framedDialogStaysOffTheBarOnALaptop();

private:
    // Where Home, its Open entry and the bar stand on a screen of that size at that scale.
    struct Places
    {
        QPoint home;
        QPoint open;
        QRect bar;
    };
    // The dialog's place and size on the screen, as xdotool reports them; null until it shows.
    QRect dialogPlace(const VirtualScreen &screen, qint64 pid) const;
    // Where the controls are: the same window laid out in this process at the same size.
    void measure(const QSize &size, double scale, Places *places);
    // Home → Open with the pointer on a screen with a window manager: the dialog's frame, once
    // the window manager has put it round, stands inside the screen and off the bar.
    void verifyFramedDialogOffTheBar(VirtualScreen &screen, const QSize &size,
                                     const QByteArray &settings, const Places &places);

    VirtualScreen m_screen;
    Places m_places;
};

void TestFileDialogsRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());
    measure(QSize(kScreenWidth, kScreenHeight), 1.0, &m_places);
}

void TestFileDialogsRun::measure(const QSize &size, double scale, Places *places)
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    const auto usualScale = qScopeGuard([settings]() {
        settings->uiScale = 1.0;
        settings->scaleChangeFactor = 1.0;
    });
    MainWindow window;
    window.showNormal();
    window.setGeometry(QRect(QPoint(), size));
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), size);
    const auto onScreen = [&window](QWidget *widget) {
        return widget->mapTo(widget->window(), widget->rect().center())
               + widget->window()->geometry().topLeft() - window.geometry().topLeft();
    };
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    QWidget *home = navigation->homeButton();
    QVERIFY(home && home->isVisible());
    places->bar = QRect(window.touchMenu()->mapTo(&window, QPoint()), window.touchMenu()->size());
    places->home = onScreen(home);
    QCursor::setPos(home->mapToGlobal(home->rect().center()));
    QTest::mouseClick(home->window()->windowHandle(), Qt::LeftButton, {},
                      home->mapTo(home->window(), home->rect().center()));
    ModernDialogHome *homeDialog = navigation->homeDialog();
    QTRY_VERIFY(homeDialog && homeDialog->isVisible() && !homeDialog->isAnimationRunning());
    auto *open = homeDialog->findChild<CustomWidget *>(QStringLiteral("buttonOpen"));
    QVERIFY(open && open->isVisible());
    places->open = onScreen(open);
}

void TestFileDialogsRun::openDialogTakesItsRoomOnALargeScreen()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    m_screen.clickAndSettle(m_places.home);
    m_screen.click(m_places.open);
    QRect placed;
    QTRY_VERIFY_WITH_TIMEOUT(!(placed = dialogPlace(m_screen, pid)).isEmpty(),
                             kConditionDeadlineMs);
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

QRect TestFileDialogsRun::dialogPlace(const VirtualScreen &screen, qint64 pid) const
{
    const QStringList windows = screen.windows(pid, QStringLiteral("Open File"));
    return windows.isEmpty() ? QRect() : screen.windowGeometry(windows.constLast());
}

void TestFileDialogsRun::framedDialogStaysOffTheBar()
{
    if (!m_screen.startWindowManager())
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + m_screen.windowManagerLog()));
    verifyFramedDialogOffTheBar(m_screen, QSize(kScreenWidth, kScreenHeight),
                                "[General]\nstartWindowed=false\nclassicMode=false\n", m_places);
}

void TestFileDialogsRun::framedDialogStaysOffTheBarOnALaptop_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

// On a laptop's screen the dialog takes the free board's whole height: the frame that the
// window manager adds must come out of that height, not lie over the bar.
void TestFileDialogsRun::framedDialogStaysOffTheBarOnALaptop()
{
    QFETCH(double, scale);
    const QSize size(1280, 800);
    Places places;
    measure(size, scale, &places);
    if (QTest::currentTestFailed())
        return;
    VirtualScreen screen;
    QVERIFY(screen.start(size.width(), size.height()));
    if (!screen.startWindowManager())
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + screen.windowManagerLog()));
    verifyFramedDialogOffTheBar(
            screen, size,
            QStringLiteral("[General]\nstartWindowed=false\nclassicMode=false\nuiScale=%1\n")
                    .arg(scale)
                    .toUtf8(),
            places);
}

void TestFileDialogsRun::verifyFramedDialogOffTheBar(VirtualScreen &screen, const QSize &size,
                                                     const QByteArray &settings,
                                                     const Places &places)
{
    ProgramRun run;
    QVERIFY(screen.startProgram(run, settings));
    const qint64 pid = run.process().processId();
    screen.clickAndSettle(places.home);
    screen.click(places.open);
    QRect inner;
    QTRY_VERIFY_WITH_TIMEOUT(!(inner = dialogPlace(screen, pid)).isEmpty(), kConditionDeadlineMs);
    const QString window = screen.windows(pid, QStringLiteral("Open File")).constLast();
    // The frame the window manager put around it: left, right, top and bottom.
    QList<int> extents;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                QProcess xprop;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("DISPLAY"), screen.display());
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
    QRect outer;
    const bool offTheBar = QTest::qWaitFor(
            [&]() {
                inner = insideOf(screen, window);
                outer = inner.adjusted(-extents.at(0), -extents.at(2), extents.at(1),
                                       extents.at(3));
                return !outer.intersects(places.bar) && QRect(QPoint(), size).contains(outer);
            },
            kConditionDeadlineMs);
    QVERIFY2(offTheBar, qPrintable(QStringLiteral("frame %1,%2 %3x%4 beside the bar at %5,%6")
                                           .arg(outer.x())
                                           .arg(outer.y())
                                           .arg(outer.width())
                                           .arg(outer.height())
                                           .arg(places.bar.x())
                                           .arg(places.bar.y())));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestFileDialogsRun)
#include "tst_filedialogs_run.moc"
