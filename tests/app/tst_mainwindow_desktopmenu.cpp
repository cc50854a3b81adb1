#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/desktopmodernmenu.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

// A teacher with the touch interface goes over to the desktop and back: the floating menu
// comes with its docks, hides the window once its row is open, and leaves with its docks
// whichever way the window comes back.
class TestMainWindowDesktopMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuComesAndGoesWithTheDesktopMode();
    void closingOverTheDesktopEndsTheProgram();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDesktopMenu::initTestCase()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->startInDesktopMode = false;
    settings->modernModeSideDocks = true;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestMainWindowDesktopMenu::cleanupTestCase()
{
    m_window.reset();
}

void TestMainWindowDesktopMenu::menuComesAndGoesWithTheDesktopMode()
{
    m_window->showDesktopMode();
    GraphicsView *view = m_window->desktopBoardView();
    QVERIFY(view);
    auto *menu = view->findChild<DesktopModernMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isRowOpen(), kConditionDeadlineMs);
    QVERIFY(menu->leftDock()->isVisible());
    QVERIFY(menu->rightDock()->isVisible());
    // The open row hides the application window.
    QVERIFY(!m_window->isVisible());

    // Back without the menu's own home button: the docks, windows of their own, go as well.
    m_window->showAppMode();
    QVERIFY(m_window->isVisible());
    QVERIFY(menu->leftDock()->isHidden());
    QVERIFY(menu->rightDock()->isHidden());

    // The next visit shows the same menu again, with its docks.
    m_window->showDesktopMode();
    QCOMPARE(view->findChildren<DesktopModernMenu *>().size(), 1);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->leftDock()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kConditionDeadlineMs);
    m_window->showAppMode();
    QVERIFY(menu->rightDock()->isHidden());
}

// The quit button and a termination signal close the window while the desktop view stands on
// the screen; the window comes back first, so the close is the last window's and ends the run.
void TestMainWindowDesktopMenu::closingOverTheDesktopEndsTheProgram()
{
    m_window->showDesktopMode();
    GraphicsView *view = m_window->desktopBoardView();
    QVERIFY(view && view->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kConditionDeadlineMs);

    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Inside the running event loop, as the quit button and the signal handler act.
    QTimer::singleShot(0, m_window.get(), [this] { m_window->closeFromAnyMode(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(view->isHidden());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(lastClosed.count(), 1);
}

TAVRIN_TEST_MAIN(TestMainWindowDesktopMenu)
#include "tst_mainwindow_desktopmenu.moc"
