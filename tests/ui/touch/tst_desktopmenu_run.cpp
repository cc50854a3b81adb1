// The real program on a virtual X screen with the touch interface: the floating menu over the
// desktop, its docks and its buttons, found and driven as a person would, through the X server.
#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kButton = 70;
constexpr int kStep = 75;
constexpr int kPenSlot = 4;
constexpr int kQuitSlot = 9;
const QSize kDock(40, 116);
// The menu's square and its hub: nine buttons, or ten with the quit button of a desktop start.
constexpr int kSide = 1305;
constexpr int kHub = 635;
constexpr int kSideWithQuit = 1455;
constexpr int kHubWithQuit = 710;

struct XWindow
{
    QString id;
    QSize size;
    QPoint position; // on the screen
};
} // namespace

class TestDesktopMenuRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void docksStandAtTheScreenSides_data();
    void docksStandAtTheScreenSides();
    void penFromTheHubDrawsOverTheDesktop();
    // Last: it ends the compositor that the others run with.
    void desktopShowsUnderTheViewWithoutCompositor();

private:
    bool startInDesktopMode(ProgramRun &run, bool sideDocks);
    // Every window the X server holds, with its place on the screen.
    QList<XWindow> windowTree() const;
    // The output of xwininfo for one window.
    QString windowInfo(const QString &id, const QString &option = QString()) const;
    QList<XWindow> shownWindows(const QSize &size) const;
    // The menu's square on the screen and the part of it its X shape lets show: the hub
    // alone while the row is closed, hub and row while it is open. Null when not shown.
    QRect menuShape(int side, QPoint *menuPosition = nullptr) const;
    QString log(ProgramRun &run) const;
    void stopCompositor();

    VirtualScreen m_screen;
    std::unique_ptr<QProcess> m_compositor;
    QPoint m_desktopHandle;
};

void TestDesktopMenuRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    QString missing = VirtualScreen::missingTools();
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        missing += QStringLiteral(" xwininfo");
    if (!missing.trimmed().isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing.trimmed()));
    // The woven desktop of "-retro" tells a picture of the desktop from a black screen.
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight, {QStringLiteral("-retro")}));

    // A compositor gives the desktop view its translucency; the menu works without one.
    const QString picom = QStandardPaths::findExecutable(QStringLiteral("picom"));
    if (picom.isEmpty()) {
        qWarning("picom is not installed: the desktop view is drawn opaque in this run");
    } else {
        m_compositor = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
        m_compositor->setProcessEnvironment(environment);
        m_compositor->start(picom, {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                    QStringLiteral("--config"), QStringLiteral("/dev/null")});
        QVERIFY(m_compositor->waitForStarted());
    }

    // Where the desktop handle stands: the same window laid out in this process at the same
    // size as the program's on the virtual screen.
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    PullOutWidget *handle = nullptr;
    for (PullOutWidget *candidate : window.handles()) {
        if (candidate->kind() == PullOutWidget::DesktopMode)
            handle = candidate;
    }
    QVERIFY(handle && handle->isVisible());
    m_desktopHandle = handle->mapTo(&window, handle->rect().center());
}

void TestDesktopMenuRun::cleanupTestCase()
{
    stopCompositor();
}

void TestDesktopMenuRun::stopCompositor()
{
    if (m_compositor) {
        m_compositor->terminate();
        m_compositor->waitForFinished(5000);
        m_compositor.reset();
    }
}

QList<XWindow> TestDesktopMenuRun::windowTree() const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
    process.setProcessEnvironment(environment);
    process.start(QStandardPaths::findExecutable(QStringLiteral("xwininfo")),
                  {QStringLiteral("-root"), QStringLiteral("-tree")});
    process.waitForFinished(15000);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // "0x400011 (has no name): ()  70x70+635+635  +635+735": size, place in the parent and
    // place on the screen.
    static const QRegularExpression line(QStringLiteral(
            R"(^\s*(0x[0-9a-fA-F]+)\s.*\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)"));
    QList<XWindow> windows;
    for (const QString &text : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        windows.append({match.captured(1),
                        QSize(match.captured(2).toInt(), match.captured(3).toInt()),
                        QPoint(match.captured(4).toInt(), match.captured(5).toInt())});
    }
    return windows;
}

QString TestDesktopMenuRun::windowInfo(const QString &id, const QString &option) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
    process.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("-id"), id};
    if (!option.isEmpty())
        arguments << option;
    process.start(QStandardPaths::findExecutable(QStringLiteral("xwininfo")), arguments);
    process.waitForFinished(15000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<XWindow> TestDesktopMenuRun::shownWindows(const QSize &size) const
{
    QList<XWindow> shown;
    for (const XWindow &window : windowTree()) {
        if (window.size == size
            && windowInfo(window.id).contains(QStringLiteral("Map State: IsViewable")))
            shown.append(window);
    }
    return shown;
}

QRect TestDesktopMenuRun::menuShape(int side, QPoint *menuPosition) const
{
    const QList<XWindow> menus = shownWindows(QSize(side, side));
    if (menus.size() != 1)
        return QRect();
    static const QRegularExpression extents(
            QStringLiteral(R"(Window shape extents:\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))"));
    const QRegularExpressionMatch match
            = extents.match(windowInfo(menus.first().id, QStringLiteral("-shape")));
    if (!match.hasMatch())
        return QRect();
    if (menuPosition)
        *menuPosition = menus.first().position;
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                 match.captured(2).toInt());
}

QString TestDesktopMenuRun::log(ProgramRun &run) const
{
    return ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
}

bool TestDesktopMenuRun::startInDesktopMode(ProgramRun &run, bool sideDocks)
{
    QDir().mkpath(run.userFolder());
    QFile settings(run.userFolder() + QStringLiteral("settings.data"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("[General]\nstartInDesktopMode=true\nclassicMode=false\nmodernModeSideDocks="
                   + QByteArray(sideDocks ? "true" : "false") + "\n");
    settings.close();
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.environment().insert(QStringLiteral("DISPLAY"), m_screen.display());
    return run.start({}) && run.waitUntilRunning();
}

void TestDesktopMenuRun::docksStandAtTheScreenSides_data()
{
    QTest::addColumn<bool>("sideDocks");
    QTest::newRow("side docks") << true;
    QTest::newRow("no side docks") << false;
}

void TestDesktopMenuRun::docksStandAtTheScreenSides()
{
    QFETCH(bool, sideDocks);
    ProgramRun run;
    QVERIFY(startInDesktopMode(run, sideDocks));
    // The row opens by itself to the right: hub, eight tools and the quit button of a desktop
    // start; the rest of the square lets the pointer through to the desktop view.
    const QRect openRow(kHubWithQuit, kHubWithQuit, kQuitSlot * kStep + kButton, kButton);
    QVERIFY2(QTest::qWaitFor([&] { return menuShape(kSideWithQuit) == openRow; }, 30000),
             qPrintable(log(run)));

    QList<XWindow> docks = shownWindows(kDock);
    if (!sideDocks) {
        QVERIFY(docks.isEmpty());
    } else {
        QCOMPARE(docks.size(), 2);
        std::sort(docks.begin(), docks.end(), [](const XWindow &a, const XWindow &b) {
            return a.position.x() < b.position.x();
        });
        QCOMPARE(docks.at(0).position, QPoint(0, 481));
        QCOMPARE(docks.at(1).position, QPoint(1880, 481));

        // A tap on the left dock closes the row, flies the hub beside it and opens the row
        // again; there it opens to the right, as the square has no room downward.
        m_screen.click(QPoint(20, 481 + 58));
        const QPoint hub(39 + 10, 481 + 57 - kButton / 2 + 1);
        QPoint menu;
        QVERIFY2(QTest::qWaitFor(
                         [&] {
                             return menuShape(kSideWithQuit, &menu) == openRow
                                    && menu + openRow.topLeft() == hub;
                         },
                         30000),
                 qPrintable(QStringLiteral("hub at %1,%2")
                                    .arg(menu.x() + kHubWithQuit)
                                    .arg(menu.y() + kHubWithQuit)));
    }

    // The quit button of a desktop start ends the program, although the desktop view is
    // still on the screen when it is tapped.
    QPoint menu;
    QVERIFY(menuShape(kSideWithQuit, &menu) == openRow);
    m_screen.click(menu + openRow.topLeft() + QPoint(kQuitSlot * kStep + kButton / 2, kButton / 2));
    QVERIFY2(run.waitForFinished(), qPrintable(log(run)));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
}

void TestDesktopMenuRun::penFromTheHubDrawsOverTheDesktop()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    // The desktop handle at the board's side starts the desktop mode, and the row opens.
    m_screen.click(m_desktopHandle);
    const QRect openRow(kHub, kHub, 8 * kStep + kButton, kButton);
    const QRect closedRow(kHub, kHub, kButton, kButton);
    QPoint menu;
    QVERIFY2(QTest::qWaitFor([&] { return menuShape(kSide, &menu) == openRow; }, 20000),
             qPrintable(log(run)));
    const QPoint hub = menu + QPoint(kHub + kButton / 2, kHub + kButton / 2);

    // A tap on the hub closes the open row, the next opens it again.
    m_screen.click(hub);
    QVERIFY(QTest::qWaitFor([&] { return menuShape(kSide) == closedRow; }, 30000));
    m_screen.click(hub);
    QVERIFY(QTest::qWaitFor([&] { return menuShape(kSide) == openRow; }, 30000));

    m_screen.click(hub + QPoint(kPenSlot * kStep, 0));
    const QString logFile = run.userFolder() + QStringLiteral("ulvek-current.log");
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("Selecting tool: T_PEN_PEN"), 10000),
             qPrintable(log(run)));

    // Away from the row: the desktop view under the menu's square takes the stroke.
    m_screen.drag(QPoint(1400, 250), QPoint(1800, 450));
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("addSceneItem: \"T_PEN_PEN\""), 10000),
             qPrintable(log(run)));
    QVERIFY(log(run).contains(QStringLiteral("Added item")));

    // Home closes the row and takes the menu and its docks away with the desktop view.
    QCOMPARE(shownWindows(kDock).size(), 2);
    m_screen.click(hub + QPoint(8 * kStep, 0));
    QVERIFY2(QTest::qWaitFor([&] { return menuShape(kSide).isNull(); }, 30000),
             qPrintable(log(run)));
    // The docks are windows of their own; the X server may list them a moment longer.
    QVERIFY(QTest::qWaitFor([&] { return shownWindows(kDock).isEmpty(); }, 30000));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

namespace {
// The share of white pixels in a band of the screen: about a quarter on the woven desktop,
// none on a black screen.
double whiteShare(const QImage &shot, const QRect &band)
{
    int white = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x)
            white += shot.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    return double(white) / (band.width() * band.height());
}

// The share of the band's pixels that have its most frequent colour.
double commonestShare(const QImage &shot, const QRect &band)
{
    QHash<QRgb, int> counts;
    int most = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x)
            most = qMax(most, ++counts[shot.pixel(x, y)]);
    }
    return double(most) / (band.width() * band.height());
}
} // namespace

void TestDesktopMenuRun::desktopShowsUnderTheViewWithoutCompositor()
{
    // Without a compositing manager the translucent desktop view shows the desktop as it was
    // just before it opened, and the pen draws over that picture.
    stopCompositor();
    QTRY_VERIFY_WITH_TIMEOUT(whiteShare(m_screen.grab(), QRect(0, 0, 400, 40)) > 0.2, kConditionDeadlineMs);
    ProgramRun run;
    QVERIFY(startInDesktopMode(run, false));
    const QRect openRow(kHubWithQuit, kHubWithQuit, kQuitSlot * kStep + kButton, kButton);
    QPoint menu;
    QVERIFY2(QTest::qWaitFor([&] { return menuShape(kSideWithQuit, &menu) == openRow; }, 30000),
             qPrintable(log(run)));
    const QString logFile = run.userFolder() + QStringLiteral("ulvek-current.log");
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("Desktop backdrop taken"), 10000),
             qPrintable(log(run)));

    // The whole screen is the program's desktop view now, and it shows the woven desktop.
    const QRect stroke(200, 118, 400, 5);
    const QRect away(200, 300, 400, 40);
    QImage before = m_screen.grab();
    QVERIFY(whiteShare(before, stroke) > 0.2);
    QVERIFY(whiteShare(before, away) > 0.2);
    // Where the splash stood while the program started, the desktop shows too.
    QVERIFY(whiteShare(before, QRect(760, 420, 400, 40)) > 0.2);

    m_screen.click(menu + openRow.topLeft() + QPoint(kPenSlot * kStep + kButton / 2, kButton / 2));
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("Selecting tool: T_PEN_PEN"), 10000),
             qPrintable(log(run)));
    m_screen.drag(QPoint(100, 120), QPoint(700, 120));
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("Added item"), 10000),
             qPrintable(log(run)));

    // The stroke covers the desktop's weave along its line in one colour; beside it the
    // desktop still shows.
    QImage after;
    QVERIFY(m_screen.waitForScreen(
            [&](const QImage &shot) {
                return commonestShare(shot, QRect(200, 120, 400, 1)) > 0.95;
            },
            &after, QStringLiteral("desktop-backdrop-stroke.png"), 30000));
    QVERIFY(whiteShare(after, away) > 0.2);
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestDesktopMenuRun)
#include "tst_desktopmenu_run.moc"
