#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/classic/positionwidget.h"

#include <QCursor>
#include <QPointer>

#include <algorithm>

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
    void columnFitsAndPenAfterADashedLineDrawsSolid();
    void sideMenuInTheFullScreenWindowZoomsTheBoard();
    void edgeArrowsAreLargeAndMoveTheColumn();

private:
    void clickMenuItem(DesktopClassicMenu *menu, const QString &name);
    void pressOnOverlay(const QPoint &at);
    void dragOnOverlay(const QPoint &from, const QPoint &to);
    void click(QWidget *widget);
    void clickBarItem(const QString &name);
    void zoomFromMenu(DesktopClassicMenu *menu);
    // "Desktop Mode" on the bar; the side menu once it shows over the desktop, or null.
    DesktopClassicMenu *enterDesktopMode();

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
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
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
        ClassicBarRig::revealInMoreRow(bar, item);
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

DesktopClassicMenu *TestMainWindowClassicDesktop::enterDesktopMode()
{
    clickBarItem(QStringLiteral("Desktop Mode"));
    if (!QTest::qWaitFor([this] { return m_window->isDesktopModeShown(); }, kConditionDeadlineMs)
        || !QTest::qWaitForWindowExposed(m_window->desktopBoardView(), kConditionDeadlineMs))
        return nullptr;
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    return menu && menu->isVisible() ? menu : nullptr;
}

void TestMainWindowClassicDesktop::desktopModeItemShowsTheSideMenu()
{
    clickBarItem(QStringLiteral("Desktop Mode"));
    QTRY_VERIFY(m_window->isDesktopModeShown());
    GraphicsView *desktop = m_window->desktopBoardView();
    QVERIFY(QTest::qWaitForWindowExposed(desktop, kConditionDeadlineMs));
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), desktop);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->autoFillBackground());
    QCOMPARE(menu->document(), m_window->documents()->document());
    // The column stands at the right edge of the overlay, whole.
    QCOMPARE(menu->geometry().right(), desktop->width() - 1);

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
    QVERIFY(QTest::qWaitForWindowActive(&fullScreen, kConditionDeadlineMs));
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
    QVERIFY(QTest::qWaitForWindowExposed(m_window->desktopBoardView(), kConditionDeadlineMs));
    zoomFromMenu(desktopMenu);
    QCOMPARE(board->transform(), oneStep);
    m_window->showAppMode();
    QTRY_VERIFY(!desktopMenu->isVisible());
}

// A column item as a person reaches it: in the column or in its "More..." pop-up.
void TestMainWindowClassicDesktop::clickMenuItem(DesktopClassicMenu *menu, const QString &name)
{
    CustomWidget *item = menu->item(name);
    QVERIFY(item);
    if (!item->isVisible()) {
        click(menu->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
    }
    click(item);
}

void TestMainWindowClassicDesktop::pressOnOverlay(const QPoint &at)
{
    QWidget *overlay = m_window->desktopBoardView();
    QCursor::setPos(overlay->mapToGlobal(at));
    QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void TestMainWindowClassicDesktop::dragOnOverlay(const QPoint &from, const QPoint &to)
{
    QWindow *surface = m_window->desktopBoardView()->windowHandle();
    QCursor::setPos(m_window->desktopBoardView()->mapToGlobal(from));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(surface, from + (to - from) * step / 10);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}

void TestMainWindowClassicDesktop::columnFitsAndPenAfterADashedLineDrawsSolid()
{
    DesktopClassicMenu *menu = enterDesktopMode();
    QVERIFY(menu);
    GraphicsView *overlay = m_window->desktopBoardView();

    // No two widgets of the column overlap, and what it has no room for "More..." offers.
    QList<QRect> placed;
    for (QWidget *child : menu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            placed << child->geometry();
    }
    std::sort(placed.begin(), placed.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    for (int i = 0; i < placed.size(); ++i) {
        QVERIFY(menu->rect().contains(placed.at(i)));
        if (i > 0)
            QVERIFY(placed.at(i).top() > placed.at(i - 1).bottom());
    }
    CustomWidget *more = menu->item(QStringLiteral("More..."));
    QVERIFY(more->isVisible());
    click(more);
    QTRY_VERIFY(menu->moreDialog()->isVisible());
    for (CustomWidget *item : menu->items())
        QVERIFY2(item->isVisible(), qPrintable(item->property("name").toString()));
    click(more);
    QTRY_VERIFY(!menu->moreDialog()->isVisible());

    auto *page = qobject_cast<BPage *>(overlay->scene());
    QVERIFY(page);
    clickMenuItem(menu, QStringLiteral("Line"));
    CustomWidget *lines = menu->popup(DesktopClassicMenu::LinesPopup);
    QTRY_VERIFY(lines->isVisible());
    QTRY_VERIFY(lines->isVisible());
    CustomWidget *dashed = nullptr;
    for (CustomWidget *item : lines->findChildren<CustomWidget *>()) {
        if (item->property("type") == 1)
            dashed = item;
    }
    click(dashed);
    QCOMPARE(ToolSelection::instance()->currentParams().penStyle, int(Qt::DashLine));
    lines->hide();

    clickMenuItem(menu, QStringLiteral("Pens"));
    CustomWidget *pens = menu->popup(DesktopClassicMenu::PensPopup);
    QTRY_VERIFY(pens->isVisible());
    click(pens->findChild<CustomWidget *>(QStringLiteral("Point to Point")));
    pens->hide();
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_POINT2POINT);
    const int before = page->objects().size();
    // Three points, then the first point again, where the OK picture stands.
    for (const QPoint &at :
         {QPoint(100, 100), QPoint(300, 120), QPoint(200, 300), QPoint(102, 102)})
        pressOnOverlay(at);
    QTRY_COMPARE(page->objects().size(), before + 1);
    auto *polyline = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(polyline);
    QCOMPARE(polyline->pen().style(), Qt::SolidLine);

    // "Line" brings the dashed line back, and it draws dashed.
    clickMenuItem(menu, QStringLiteral("Line"));
    QTRY_VERIFY(lines->isVisible());
    lines->hide();
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_LINE_DOT);
    dragOnOverlay(QPoint(100, 400), QPoint(400, 450));
    QTRY_COMPARE(page->objects().size(), before + 2);
    auto *line = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(line);
    QCOMPARE(line->pen().style(), Qt::DashLine);

    click(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
}

namespace {
// The height of the dark ink a button shows.
int inkHeight(QWidget *button)
{
    const QImage picture = button->grab().toImage();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 128 && qGray(pixel) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}
} // namespace

// The arrows at the column's foot read at a glance, and send the column to either edge.
void TestMainWindowClassicDesktop::edgeArrowsAreLargeAndMoveTheColumn()
{
    DesktopClassicMenu *menu = enterDesktopMode();
    QVERIFY(menu);
    GraphicsView *overlay = m_window->desktopBoardView();
    PositionWidget *arrows = menu->positionWidget();
    QVERIFY(arrows && arrows->isVisible());
    for (QWidget *button : {static_cast<QWidget *>(arrows->leftButton()),
                            static_cast<QWidget *>(arrows->rightButton())}) {
        const int ink = inkHeight(button);
        QVERIFY2(ink >= 18, qPrintable(QStringLiteral("arrow %1 px high").arg(ink)));
        QVERIFY(menu->rect().contains(button->mapTo(menu, button->rect().bottomRight())));
    }
    click(arrows->leftButton());
    QTRY_COMPARE(menu->x(), 0);
    click(arrows->rightButton());
    QTRY_VERIFY(menu->x() > overlay->width() / 2);

    click(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
}

TAVRIN_TEST_MAIN(TestMainWindowClassicDesktop)
#include "tst_mainwindow_classicdesktop.moc"
