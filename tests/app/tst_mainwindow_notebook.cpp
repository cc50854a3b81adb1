// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardedge.h"
#include "ui/classic/classicmenu.h"

#include <QElapsedTimer>
#include <QRegion>

#include <memory>

// The notebook opened from the classic bar ("Board In Board" under "Others") hangs below the
// bar: the bar stays in sight and in reach while the notebook is open.
class TestMainWindowNotebook : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void notebookLeavesTheClassicBarInSight();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowNotebook::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowNotebook::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowNotebook::notebookLeavesTheClassicBarInSight()
{
    ClassicMenu *bar = m_window->classicBar();
    ClassicBarRig::clickOthersItem(bar, QStringLiteral("Board In Board"));

    BoardInBoard *panel = nullptr;
    QTRY_VERIFY((panel = m_window->findChild<BoardInBoard *>()) && panel->isVisible());
    // Once it has slid to rest, and all along the way, no part of it lies over the bar.
    const QRect barArea = bar->geometry();
    QVERIFY(barArea.height() > 0);
    const auto covers = [&] {
        const QRegion shown = panel->mask().isEmpty() ? QRegion(panel->rect()) : panel->mask();
        return shown.translated(panel->pos()).intersects(barArea);
    };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QVERIFY2(!covers(), qPrintable(QStringLiteral("panel at y %1").arg(panel->y())));
        QTest::qWait(50);
    }
    // The handle still shows, just below the bar, and so does the whole tool bar above it.
    QVERIFY(panel->y() + panel->height() > barArea.bottom());
    QTRY_VERIFY(!panel->isAnimating());
    const QRect tools(panel->toolBar()->mapTo(m_window.get(), QPoint(0, 0)),
                      panel->toolBar()->size());
    QVERIFY2(tools.top() > barArea.bottom(),
             qPrintable(QStringLiteral("tool bar from %1, bar to %2")
                                .arg(tools.top())
                                .arg(barArea.bottom())));
    QVERIFY(panel->mask().isEmpty() || panel->mask().translated(panel->pos()).contains(tools));
}

TAVRIN_TEST_MAIN(TestMainWindowNotebook)
#include "tst_mainwindow_notebook.moc"
