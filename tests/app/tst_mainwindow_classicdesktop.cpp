#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"

#include <QCursor>

#include <memory>

// A teacher with the classic interface picks "Desktop Mode" on the classic bar and draws over
// the desktop with the side menu at the screen edge; "Application Mode" brings the window
// back. In the full-screen window the same menu's zoom buttons zoom the board.
class TestMainWindowClassicDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void desktopModeItemShowsTheSideMenu();
    void sideMenuInTheFullScreenWindowZoomsTheBoard();

private:
    void click(QWidget *widget);
    void clickBarItem(const QString &name);
    void zoomFromMenu(DesktopClassicMenu *menu);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowClassicDesktop::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    settings->startInDesktopMode = false;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(m_window->size(), QSize(1000, 800));
    QVERIFY(m_window->classicBar() && m_window->classicBar()->isVisible());
}

void TestMainWindowClassicDesktop::cleanupTestCase()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

// The pointer goes there, and the press reaches the window as a person's does.
void TestMainWindowClassicDesktop::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QWidget *window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QCursor::setPos(window->mapToGlobal(centre));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void TestMainWindowClassicDesktop::clickBarItem(const QString &name)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *item = bar->item(name);
    QVERIFY(item);
    if (!item->isVisible()) {
        click(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
    }
    click(item);
}

void TestMainWindowClassicDesktop::zoomFromMenu(DesktopClassicMenu *menu)
{
    CustomWidget *popup = menu->popup(DesktopClassicMenu::ZoomPopup);
    if (!popup->isVisible())
        click(menu->item(QStringLiteral("Zoom")));
    QTRY_VERIFY(popup->isVisible());
    click(popup->findChild<CustomWidget *>(QStringLiteral("Zoom in")));
}

void TestMainWindowClassicDesktop::desktopModeItemShowsTheSideMenu()
{
    clickBarItem(QStringLiteral("Desktop Mode"));
    QTRY_VERIFY(m_window->isDesktopModeShown());
    GraphicsView *desktop = m_window->desktopBoardView();
    QVERIFY(QTest::qWaitForWindowExposed(desktop));
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), desktop);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->autoFillBackground());
    QCOMPARE(menu->document(), m_window->documents()->document());
    // The column stands at the right edge of the overlay.
    QCOMPARE(menu->x(), desktop->width() - 46);

    // The column drives the tool, and over the desktop its zoom buttons zoom nothing.
    click(menu->item(QStringLiteral("Roam")));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_CRUISE);
    const QTransform before = m_window->boardView()->transform();
    zoomFromMenu(menu);
    QCOMPARE(m_window->boardView()->transform(), before);

    click(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(!menu->popup(DesktopClassicMenu::ZoomPopup)->isVisible());

    // A second visit (the request the bar's item makes) shows the same menu again.
    Settings::instance()->desktopMode();
    QTRY_VERIFY(m_window->isDesktopModeShown());
    QCOMPARE(m_window->classicDesktopMenu(), menu);
    QVERIFY(menu->isVisible());
    click(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(m_window->isVisible());
}

void TestMainWindowClassicDesktop::sideMenuInTheFullScreenWindowZoomsTheBoard()
{
    GraphicsView *board = m_window->boardView();
    board->resetView();
    m_window->zoomIn();
    const QTransform oneStep = board->transform();
    board->resetView();
    QVERIFY(board->transform() != oneStep);

    // Stands for the full-screen window, which takes the board view in that mode.
    QWidget fullScreen;
    fullScreen.setGeometry(Settings::instance()->currentScreenGeometry());
    fullScreen.show();
    QVERIFY(QTest::qWaitForWindowActive(&fullScreen));
    m_window->placeClassicMenuInFullScreen(&fullScreen);
    // Placed again on a later visit, the menu still zooms one step a click.
    m_window->placeClassicMenuInFullScreen(&fullScreen);
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QCOMPARE(menu->parentWidget(), &fullScreen);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->autoFillBackground());
    QCOMPARE(menu->document(), m_window->documents()->document());

    zoomFromMenu(menu);
    QCOMPARE(board->transform(), oneStep);

    // Over the desktop the window makes a menu of its own, whose zoom buttons zoom nothing.
    m_window->showDesktopMode();
    DesktopClassicMenu *desktopMenu = m_window->classicDesktopMenu();
    QVERIFY(desktopMenu != menu);
    QCOMPARE(desktopMenu->parentWidget(), m_window->desktopBoardView());
    QVERIFY(QTest::qWaitForWindowExposed(m_window->desktopBoardView()));
    zoomFromMenu(desktopMenu);
    QCOMPARE(board->transform(), oneStep);
    m_window->showAppMode();
    QTRY_VERIFY(!desktopMenu->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowClassicDesktop)
#include "tst_mainwindow_classicdesktop.moc"
