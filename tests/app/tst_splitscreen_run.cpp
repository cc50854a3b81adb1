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
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;
constexpr int kHalfWidth = kScreenWidth / 2;

// Whether the square of side 2 * reach around the point looks different in the two pictures.
bool differsAround(const QImage &a, const QImage &b, const QPoint &point, int reach = 3)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = point + QPoint(dx, dy);
            if (a.pixel(at) != b.pixel(at))
                return true;
        }
    }
    return false;
}
} // namespace

// The real program on a virtual screen with a window manager: the "Split Screen" tile of the
// touch panel opens two boards side by side, each draws with its own bar's pen, the close
// button of a bar hides both, and the tile brings the same two boards back over the board,
// which never got their strokes.
class TestSplitScreenRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void halvesDrawCloseAndComeBack();

private:
    // Where the controls are: the same windows laid out in this process at the same sizes.
    void measure();
    // The X windows of the program that are as large as one half, left to right.
    QStringList halves(qint64 pid) const;
    QRect placeOf(const QString &window) const;
    void openTile(bool panelOpen);

    VirtualScreen m_screen;
    std::unique_ptr<QProcess> m_windowManager;
    QPoint m_handle;
    QPoint m_pageButton;
    QPoint m_tile;
    QPoint m_pens[2];
    QPoint m_close;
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
    m_windowManager = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                           {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager->waitForStarted());
    QTest::qWait(500);
    measure();
}

void TestSplitScreenRun::cleanupTestCase()
{
    if (m_windowManager) {
        m_windowManager->terminate();
        m_windowManager->waitForFinished(5000);
    }
}

void TestSplitScreenRun::measure()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->splitScreenViewMode = 0;
    settings->startWindowed = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

    // The halves as the program places them on this screen.
    for (int i = 0; i < 2; ++i) {
        auto *half = window.findChild<SplitView *>(QStringLiteral("split_%1").arg(i));
        QVERIFY(half);
        half->setGeometry(i * kHalfWidth, 0, kHalfWidth, kScreenHeight);
        QTRY_VERIFY(half->menu() && half->size() == QSize(kHalfWidth, kScreenHeight));
        half->menu()->updateMenu();
        auto *pens = half->menu()->toolsPanel()->findChild<ModernMenuButton *>(
                QStringLiteral("_buttonPen"));
        QVERIFY(pens && pens->isVisible());
        m_pens[i] = pens->mapTo(half, pens->rect().center()) + QPoint(i * kHalfWidth, 0);
        if (i == 1) {
            ModernMenuButton *close = half->menu()->pagePanel()->closeSplitButton();
            QVERIFY(close && close->isVisible());
            m_close = close->mapTo(half, close->rect().center()) + QPoint(kHalfWidth, 0);
        }
        // A stroke across the middle of the half, clear of its bar and of the panel.
        const QRect bar(half->menu()->mapTo(half, QPoint(0, 0)) + QPoint(i * kHalfWidth, 0),
                        half->menu()->size());
        m_strokeFrom[i] = QPoint(i * kHalfWidth + 300, kScreenHeight / 2 + 100);
        m_strokeTo[i] = m_strokeFrom[i] + QPoint(200, 60);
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

QRect TestSplitScreenRun::placeOf(const QString &window) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!process.waitForFinished(10000))
        return QRect();
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto field = [&info](const QString &name) {
        const QRegularExpression pattern(name + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(field(QStringLiteral("Absolute upper-left X")),
                 field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
                 field(QStringLiteral("Height")));
}

void TestSplitScreenRun::openTile(bool panelOpen)
{
    if (!panelOpen) {
        m_screen.click(m_handle);
        QTest::qWait(1200);
        m_screen.click(m_pageButton);
        QTest::qWait(600);
    }
    m_screen.click(m_tile);
}

void TestSplitScreenRun::halvesDrawCloseAndComeBack()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"
                                       "splitScreenViewMode=0\n"));
    const qint64 pid = run.process().processId();
    QTest::qWait(800);
    const QImage board = m_screen.grab();

    openTile(false);
    QStringList windows;
    QVERIFY2(QTest::qWaitFor([&] { return (windows = halves(pid)).size() == 2; }, 10000),
             "the tile did not open two halves");
    // Side by side over the whole screen.
    QCOMPARE(placeOf(windows.at(0)).topLeft(), QPoint(0, 0));
    QCOMPARE(placeOf(windows.at(1)).topLeft(), QPoint(kHalfWidth, 0));
    // The bars come a moment after the first show.
    QTest::qWait(1500);

    for (int i = 0; i < 2; ++i) {
        m_screen.click(m_pens[i]);
        QTest::qWait(800);
        m_screen.drag(m_strokeFrom[i], m_strokeTo[i], 16);
        QTest::qWait(500);
    }
    const QPoint middles[2] = {(m_strokeFrom[0] + m_strokeTo[0]) / 2,
                               (m_strokeFrom[1] + m_strokeTo[1]) / 2};
    QImage shot;
    const auto bothStrokes = [&](const QImage &screen) {
        return differsAround(screen, board, middles[0]) && differsAround(screen, board, middles[1]);
    };
    QVERIFY2(m_screen.waitForScreen(bothStrokes, &shot,
                                    QStringLiteral("splitscreen-run-strokes.png")),
             "a half shows no stroke; screen saved as splitscreen-run-strokes.png");

    // The close button of the right bar hides both halves; the board shows without strokes.
    m_screen.click(m_close);
    QVERIFY2(QTest::qWaitFor([&] { return halves(pid).isEmpty(); }, 10000),
             "the halves stayed after the close button");
    const auto boardAgain = [&](const QImage &screen) {
        return !differsAround(screen, board, middles[0])
               && !differsAround(screen, board, middles[1]);
    };
    QVERIFY2(m_screen.waitForScreen(boardAgain, &shot,
                                    QStringLiteral("splitscreen-run-board.png")),
             "the board shows a stroke of a half; screen saved as splitscreen-run-board.png");

    // The tile brings the same two halves back, with their strokes.
    const bool panelOpen = differsAround(shot, board, m_tile, 0);
    openTile(panelOpen);
    QVERIFY2(QTest::qWaitFor([&] { return halves(pid) == windows; }, 10000),
             "the tile did not bring the same two halves back");
    QVERIFY2(m_screen.waitForScreen(bothStrokes, &shot,
                                    QStringLiteral("splitscreen-run-back.png")),
             "the strokes did not come back; screen saved as splitscreen-run-back.png");
    run.terminate();
    QVERIFY(run.waitForFinished(15000));
}

TAVRIN_TEST_MAIN(TestSplitScreenRun)
#include "tst_splitscreen_run.moc"
