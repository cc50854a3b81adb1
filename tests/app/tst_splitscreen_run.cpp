// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "splitscreen/splitview.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;
constexpr int kHalfWidth = kScreenWidth / 2;

// Whether the two pictures differ anywhere in the rectangle.
bool differsIn(const QImage &a, const QImage &b, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}
} // namespace

// The real program on a virtual screen with a window manager: the "Split Screen" tile of the
// touch panel opens two boards side by side, each draws with a tool of its own bar, closing
// one window hides both, and the tile brings the same two boards back over the board, which
// never got their strokes. In window mode the window manager frames the halves.
class TestSplitScreenRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void halvesDrawCloseAndComeBack();
    void windowModeHalvesHaveFrames();

private:
    // Where the controls are: the same windows laid out in this process at the same sizes.
    void measure();
    // The X windows of the program that are as large as one half, left to right.
    QStringList halves(qint64 pid) const;
    QRect placeOf(const QString &window) const;
    // Where the window lies inside what the window manager put around it.
    QPoint insideFrame(const QString &window) const;
    QString windowInfo(const QString &window) const;
    void openTile(bool panelOpen);

    VirtualScreen m_screen;
    bool m_windowManagerHeld = false;
    QPoint m_handle;
    QPoint m_pageButton;
    QPoint m_tile;
    QPoint m_pens[2];
    QPoint m_strokeFrom[2];
    QPoint m_strokeTo[2];
};

void TestSplitScreenRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    QString missing = VirtualScreen::missingTools();
    for (const QString &tool : {QStringLiteral("openbox"), QStringLiteral("xwininfo")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing += QLatin1Char(' ') + tool;
    }
    if (!missing.trimmed().isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing.trimmed()));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    m_windowManagerHeld = m_screen.startWindowManager();
    measure();
}

void TestSplitScreenRun::measure()
{
    // The program's own font, which the bars of the halves size their captions by.
    QVERIFY(VirtualScreen::useProgramFont());
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->splitScreenViewMode = 0;
    settings->startWindowed = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    m_handle = centre(window.handles().at(1));
    SessionToolsDialog *panel = SessionToolsRig::pullOutPanel(&window);
    QVERIFY(panel);
    CustomWidget *pageButton = panel->menuButtons().value(2);
    QVERIFY(pageButton && pageButton->text() == QStringLiteral("Presentation\nTools"));
    m_pageButton = centre(pageButton);
    MainWindowRig::click(pageButton);
    SessionItemTile *tile = nullptr;
    for (SessionItemTile *candidate : panel->currentPage()->findChildren<SessionItemTile *>()) {
        if (candidate->text() == QLatin1String("Split Screen"))
            tile = candidate;
    }
    QVERIFY(tile);
    // On a screen this tall the tile shows without scrolling the page.
    const QRect shown = tile->visibleRegion().boundingRect();
    QVERIFY(!shown.isEmpty());
    m_tile = tile->mapTo(&window, shown.center());
    const QRect panelArea(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    MainWindowRig::click(tile);

    // The halves as the program places them on this screen. Their bars come a moment after
    // the show, which a busy machine may already have reached; a bar follows its half's size.
    SplitView *halves[2] = {window.findChild<SplitView *>(QStringLiteral("split_0")),
                            window.findChild<SplitView *>(QStringLiteral("split_1"))};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(halves[i]);
        halves[i]->setGeometry(i * kHalfWidth, 0, kHalfWidth, kScreenHeight);
    }
    for (int i = 0; i < 2; ++i) {
        SplitView *half = halves[i];
        QTRY_VERIFY(half->menu() && half->size() == QSize(kHalfWidth, kScreenHeight));
        // The bar settles once its fade-in has ended and it is laid out again at its window's
        // size, as in the program; the fit of its buttons that this asks for is posted.
        QTRY_VERIFY(!half->menu()->isAnimationRunning());
        half->menu()->updateMenu();
        QCoreApplication::sendPostedEvents();
        auto *pens = half->menu()->toolsPanel()->findChild<ModernMenuButton *>(
                QStringLiteral("_buttonPen"));
        QTRY_VERIFY(pens && pens->isVisible());
        // The button's picture takes the tap.
        QWidget *pensPicture
                = pens->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pensPicture);
        m_pens[i] = pensPicture->mapTo(half, pensPicture->rect().center())
                    + QPoint(i * kHalfWidth, 0);
        // A stroke across the middle of the half, clear of its bar and of the panel.
        const QRect bar(half->menu()->mapTo(half, QPoint(0, 0)) + QPoint(i * kHalfWidth, 0),
                        half->menu()->size());
        m_strokeFrom[i] = QPoint(i * kHalfWidth + 560, kScreenHeight / 2 + 100);
        m_strokeTo[i] = m_strokeFrom[i] + QPoint(160, 60);
        for (const QPoint &point : {m_strokeFrom[i], m_strokeTo[i]})
            QVERIFY(!bar.contains(point) && !panelArea.contains(point));
    }
}

QStringList TestSplitScreenRun::halves(qint64 pid) const
{
    QMap<int, QString> found;
    for (const QString &id : m_screen.windows(pid)) {
        const QRect place = placeOf(id);
        if (place.size() == QSize(kHalfWidth, kScreenHeight))
            found.insert(place.x(), id);
    }
    return found.values();
}

QString TestSplitScreenRun::windowInfo(const QString &window) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

namespace {
int infoField(const QString &info, const QString &name)
{
    const QRegularExpression pattern(name + QStringLiteral(":\\s*(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
}
} // namespace

QRect TestSplitScreenRun::placeOf(const QString &window) const
{
    const QString info = windowInfo(window);
    return QRect(infoField(info, QStringLiteral("Absolute upper-left X")),
                 infoField(info, QStringLiteral("Absolute upper-left Y")),
                 infoField(info, QStringLiteral("Width")),
                 infoField(info, QStringLiteral("Height")));
}

QPoint TestSplitScreenRun::insideFrame(const QString &window) const
{
    const QString info = windowInfo(window);
    return QPoint(infoField(info, QStringLiteral("Relative upper-left X")),
                  infoField(info, QStringLiteral("Relative upper-left Y")));
}

void TestSplitScreenRun::openTile(bool panelOpen)
{
    if (!panelOpen) {
        m_screen.clickAndSettle(m_handle);
        m_screen.clickAndSettle(m_pageButton);
    }
    m_screen.click(m_tile);
}

void TestSplitScreenRun::halvesDrawCloseAndComeBack()
{
    // Frames and Alt+F4 come from the window manager; a machine where it cannot run says why.
    if (!m_windowManagerHeld)
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + m_screen.windowManagerLog()));
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"
                                       "splitScreenViewMode=0\n"));
    const qint64 pid = run.process().processId();
    // The board as it stands once the first show has been painted.
    m_screen.settle(QImage());
    const QImage board = m_screen.grab();

    openTile(false);
    QStringList windows;
    QVERIFY2(QTest::qWaitFor([&] { return (windows = halves(pid)).size() == 2; }, 30000),
             "the tile did not open two halves");
    // Side by side over the whole screen, without frames.
    QCOMPARE(placeOf(windows.at(0)).topLeft(), QPoint(0, 0));
    QCOMPARE(placeOf(windows.at(1)).topLeft(), QPoint(kHalfWidth, 0));
    QVERIFY(insideFrame(windows.at(0)).isNull() && insideFrame(windows.at(1)).isNull());
    // The bars come a moment after the first show: their pen buttons stand on the screen.
    QImage barsShown;
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return screen.pixel(m_pens[0]) != board.pixel(m_pens[0])
                                && screen.pixel(m_pens[1]) != board.pixel(m_pens[1]);
                     },
                     &barsShown, QStringLiteral("splitscreen-run-bars.png")),
             "the halves show no bars; screen saved as splitscreen-run-bars.png");
    m_screen.settle(QImage());

    for (int i = 0; i < 2; ++i) {
        m_screen.clickAndSettle(m_pens[i]);
        m_screen.drag(m_strokeFrom[i], m_strokeTo[i], 16);
        QTest::qWait(500);
    }
    // Where the strokes go, with room for the pen's width.
    const QRect drawn[2] = {QRect(m_strokeFrom[0], m_strokeTo[0]).adjusted(-6, -6, 6, 6),
                            QRect(m_strokeFrom[1], m_strokeTo[1]).adjusted(-6, -6, 6, 6)};
    QImage shot;
    const auto bothStrokes = [&](const QImage &screen) {
        return differsIn(screen, board, drawn[0]) && differsIn(screen, board, drawn[1]);
    };
    QVERIFY2(m_screen.waitForScreen(bothStrokes, &shot,
                                    QStringLiteral("splitscreen-run-strokes.png")),
             "a half shows no stroke; screen saved as splitscreen-run-strokes.png");

    // The window manager closes the right half (Alt+F4); both go, and the board shows
    // without the strokes.
    m_screen.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.at(1)});
    QTest::qWait(300);
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    QVERIFY2(QTest::qWaitFor([&] { return halves(pid).isEmpty(); }, 30000),
             "the halves stayed after the window manager closed one");
    const auto boardAgain = [&](const QImage &screen) {
        return !differsIn(screen, board, drawn[0]) && !differsIn(screen, board, drawn[1]);
    };
    QVERIFY2(m_screen.waitForScreen(boardAgain, &shot, QStringLiteral("splitscreen-run-board.png")),
             "the board shows a stroke of a half; screen saved as splitscreen-run-board.png");

    // The tile brings the same two halves back, with their strokes.
    const bool panelOpen = differsIn(shot, board, QRect(m_tile, QSize(1, 1)));
    openTile(panelOpen);
    // The same boards: their strokes are back with them.
    const bool back = QTest::qWaitFor([&] { return (windows = halves(pid)).size() == 2; }, 30000);
    if (!back)
        m_screen.grab().save(QStringLiteral("splitscreen-run-again.png"));
    QVERIFY2(back, "the tile did not bring two halves back; screen saved as "
                   "splitscreen-run-again.png");
    QCOMPARE(placeOf(windows.at(0)).topLeft(), QPoint(0, 0));
    QCOMPARE(placeOf(windows.at(1)).topLeft(), QPoint(kHalfWidth, 0));
    QVERIFY2(m_screen.waitForScreen(bothStrokes, &shot, QStringLiteral("splitscreen-run-back.png")),
             "the strokes did not come back; screen saved as splitscreen-run-back.png");
    run.terminate();
    QVERIFY(run.waitForFinished());
}

void TestSplitScreenRun::windowModeHalvesHaveFrames()
{
    // Frames and Alt+F4 come from the window manager; a machine where it cannot run says why.
    if (!m_windowManagerHeld)
        QSKIP(qPrintable(QStringLiteral("openbox did not take the screen here: ")
                         + m_screen.windowManagerLog()));
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"
                                       "splitScreenViewMode=1\n"));
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    openTile(false);
    // Each half is as wide as half the screen; the window manager framed them.
    QStringList framed;
    const auto findHalves = [&] {
        framed.clear();
        for (const QString &id : m_screen.windows(pid)) {
            if (placeOf(id).width() == kHalfWidth)
                framed.append(id);
        }
        return framed.size() == 2;
    };
    QVERIFY2(QTest::qWaitFor(findHalves, 30000), "the tile did not open two halves");
    for (const QString &id : framed) {
        QVERIFY(!insideFrame(id).isNull());
        QCOMPARE(placeOf(id).width(), kHalfWidth);
    }
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestSplitScreenRun)
#include "tst_splitscreen_run.moc"
