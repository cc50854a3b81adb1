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
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/modernmenubutton.h"

#include <QCursor>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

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
// The X window id a tool printed, in hexadecimal or decimal.
quint64 windowId(const QString &text)
{
    bool ok = false;
    const quint64 id = text.startsWith(QLatin1String("0x")) ? text.mid(2).toULongLong(&ok, 16)
                                                            : text.toULongLong(&ok, 10);
    return ok ? id : 0;
}

// The window standing on the root window that holds this one: under a window manager, the
// frame it put round it.
quint64 topLevelOf(const VirtualScreen &screen, quint64 window)
{
    for (int depth = 0; depth < 8; ++depth) {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"),
                       {QStringLiteral("-display"), screen.display(), QStringLiteral("-children"),
                        QStringLiteral("-id"), QString::number(window)});
        if (!xwininfo.waitForFinished(30000))
            return 0;
        const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
        const auto idAfter = [&info](const char *key) {
            const QRegularExpression line(
                    QStringLiteral("%1 window id: (0x[0-9a-f]+)").arg(QLatin1String(key)));
            return windowId(line.match(info).captured(1));
        };
        const quint64 parent = idAfter("Parent");
        if (!parent || parent == idAfter("Root"))
            return window;
        window = parent;
    }
    return 0;
}

// Watches the windows on the screen's root window with xev, from start() on: every place and
// size each took while it was mapped, as the X server announced them. A window placed and
// then moved shows both places, however briefly it stood at the first.
class MappedPlaces
{
public:
    bool start(const VirtualScreen &screen)
    {
        m_xev.setProcessChannelMode(QProcess::SeparateChannels);
        // Line by line: what xev wrote before it is stopped must not wait in its buffer.
        m_xev.start(QStringLiteral("stdbuf"),
                    {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-display"),
                     screen.display(), QStringLiteral("-root"), QStringLiteral("-event"),
                     QStringLiteral("substructure")});
        return m_xev.waitForStarted();
    }
    // Whether xev has announced an event yet, and so listens.
    bool heard() const { return m_xev.bytesAvailable() > 0; }

    // Ends the watch; the places each window took while mapped, by window id.
    QHash<quint64, QList<QRect>> stop()
    {
        m_xev.terminate();
        m_xev.waitForFinished(10000);
        const QString text = QString::fromLocal8Bit(m_xev.readAllStandardOutput());
        QHash<quint64, QList<QRect>> places;
        QHash<quint64, QRect> now;
        QSet<quint64> mapped;
        const QRegularExpression windowField(QStringLiteral("window (0x[0-9a-f]+)"));
        const QRegularExpression place(
                QStringLiteral("\\((-?\\d+),(-?\\d+)\\), width (\\d+), height (\\d+)"));
        // Each event is a line naming it, then its fields on indented lines.
        const QStringList events = text.split(QRegularExpression(QStringLiteral("\\n(?=\\S)")));
        for (const QString &event : events) {
            const QString kind = event.section(QLatin1Char(' '), 0, 0);
            const QString fields = event.section(QLatin1Char('\n'), 1);
            const quint64 window = windowId(windowField.match(fields).captured(1));
            if (!window)
                continue;
            const QRegularExpressionMatch at = place.match(fields);
            if ((kind == QLatin1String("CreateNotify") || kind == QLatin1String("ConfigureNotify"))
                && at.hasMatch())
                now[window] = QRect(at.captured(1).toInt(), at.captured(2).toInt(),
                                    at.captured(3).toInt(), at.captured(4).toInt());
            if (kind == QLatin1String("MapNotify"))
                mapped.insert(window);
            else if (kind == QLatin1String("UnmapNotify"))
                mapped.remove(window);
            if (mapped.contains(window) && now.contains(window)
                && (kind == QLatin1String("MapNotify") || kind == QLatin1String("ConfigureNotify")))
                places[window].append(now.value(window));
        }
        return places;
    }

private:
    QProcess m_xev;
};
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
    void framedDialogStaysOffTheBar_data();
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
    // Where the controls are: the same window laid out in this process at the same size, with
    // the touch bar at that edge.
    void measure(const QSize &size, double scale, int edge, Places *places);
    // Home → Open with the pointer on a screen with a window manager: the dialog's frame, the
    // first of the run, stands inside the screen and off the bar from the moment it shows.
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
    measure(QSize(kScreenWidth, kScreenHeight), 1.0, MP_BOTTOM, &m_places);
}

void TestFileDialogsRun::measure(const QSize &size, double scale, int edge, Places *places)
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    settings->modernMenuPos = edge;
    const auto usualScale = qScopeGuard([settings]() {
        settings->uiScale = 1.0;
        settings->scaleChangeFactor = 1.0;
        settings->modernMenuPos = MP_BOTTOM;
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

void TestFileDialogsRun::framedDialogStaysOffTheBar_data()
{
    QTest::addColumn<int>("edge");
    QTest::newRow("bar at the bottom") << int(MP_BOTTOM);
    QTest::newRow("bar at the left") << int(MP_LEFT);
    QTest::newRow("bar at the right") << int(MP_RIGHT);
}

void TestFileDialogsRun::framedDialogStaysOffTheBar()
{
    QFETCH(int, edge);
    Places places;
    measure(QSize(kScreenWidth, kScreenHeight), 1.0, edge, &places);
    if (QTest::currentTestFailed())
        return;
    if (!m_screen.startWindowManager())
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + m_screen.windowManagerLog()));
    verifyFramedDialogOffTheBar(
            m_screen, QSize(kScreenWidth, kScreenHeight),
            QStringLiteral("[General]\nstartWindowed=false\nclassicMode=false\nmodernMenuPos=%1\n")
                    .arg(edge)
                    .toUtf8(),
            places);
}

void TestFileDialogsRun::framedDialogStaysOffTheBarOnALaptop_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("edge");
    QTest::newRow("scale 1") << 1.0 << int(MP_BOTTOM);
    QTest::newRow("scale 2") << 2.0 << int(MP_BOTTOM);
    QTest::newRow("scale 2, bar at the left") << 2.0 << int(MP_LEFT);
    QTest::newRow("scale 2, bar at the right") << 2.0 << int(MP_RIGHT);
    // The frame's title bar is on the bar's side.
    QTest::newRow("scale 1, bar at the top") << 1.0 << int(MP_TOP);
}

// On a laptop's screen the dialog takes the free board's whole height: the frame that the
// window manager adds must come out of that height, not lie over the bar.
void TestFileDialogsRun::framedDialogStaysOffTheBarOnALaptop()
{
    QFETCH(double, scale);
    QFETCH(int, edge);
    const QSize size(1280, 800);
    Places places;
    measure(size, scale, edge, &places);
    if (QTest::currentTestFailed())
        return;
    VirtualScreen screen;
    QVERIFY(screen.start(size.width(), size.height()));
    if (!screen.startWindowManager())
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + screen.windowManagerLog()));
    verifyFramedDialogOffTheBar(
            screen, size,
            QStringLiteral("[General]\nstartWindowed=false\nclassicMode=false\nuiScale=%1\n"
                           "modernMenuPos=%2\n")
                    .arg(scale)
                    .arg(edge)
                    .toUtf8(),
            places);
}

void TestFileDialogsRun::verifyFramedDialogOffTheBar(VirtualScreen &screen, const QSize &size,
                                                     const QByteArray &settings,
                                                     const Places &places)
{
    // Watched from before the program starts: its main window's showing proves xev listens.
    MappedPlaces mappedPlaces;
    QVERIFY(mappedPlaces.start(screen));
    ProgramRun run;
    QVERIFY(screen.startProgram(run, settings));
    QTRY_VERIFY_WITH_TIMEOUT(mappedPlaces.heard(), kConditionDeadlineMs);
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
    // The first dialog of the run, too, was never shown over the bar before it was framed:
    // the program asked the window manager for the frame first.
    const quint64 frame = topLevelOf(screen, windowId(window));
    const QList<QRect> shown = mappedPlaces.stop().value(frame);
    QVERIFY2(frame && !shown.isEmpty(), qPrintable(window));
    QString where;
    for (const QRect &place : shown)
        where += QStringLiteral(" %1,%2 %3x%4")
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
    for (const QRect &place : shown)
        QVERIFY2(!place.intersects(places.bar) && QRect(QPoint(), size).contains(place),
                 qPrintable(QStringLiteral("the frame stood at%1; the bar at %2,%3")
                                    .arg(where)
                                    .arg(places.bar.x())
                                    .arg(places.bar.y())));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestFileDialogsRun)
#include "tst_filedialogs_run.moc"
