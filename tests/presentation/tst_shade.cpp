/*
 * Checks a shade that hides part of a screen or page and is resized by its edges, moved by its
 * body and closed by a button. It has two modes with different limits: over the desktop it keeps
 * to the screen, as a child widget it keeps to its parent window. The drag tests set a start
 * rectangle, press at a point inside it and compare the geometry after the last move. The point
 * pressed decides whether an edge or the whole shade moves. The page's wrapper around the shade is
 * tested last, through its factory.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "pointer.h"
#include "presentation/shade.h"
#include "presentation/shadeonpage.h"

#include <QScreen>
#include <QSignalSpy>

namespace {
// A shade whose window stands on a second screen, right of the first.
class SecondScreenShade : public Shade
{
public:
    using Shade::Shade;

protected:
    // Fixes a screen whose left edge is 1920 and not 0, so a limit that mixes up screen and window
    // coordinates shows on a single real screen too.
    QRect screenGeometry() const override { return QRect(1920, 0, 1920, 1080); }
};
} // namespace

class TestShade : public QObject
{
    Q_OBJECT
private slots:
    void buttonsSitAtTheEdgesAndCorner();
    void desktopShadeCoversTheScreen();
    void moveWithoutPressChangesNothing();
    void edgeDragsKeepLimits_data();
    void edgeDragsKeepLimits();
    void handleDragReachesTheShadeThroughItsButton();
    void closeButtonHidesAndSaysSo();
    void boardShadeSitsAtItsParentsCornerWithinTheView();
    void pageShadeOnASecondScreenKeepsToItsWindow_data();
    void pageShadeOnASecondScreenKeepsToItsWindow();
    void pageShadeHidesWithoutClosing();

private:
    static QRect screen() { return Settings::instance()->currentScreenGeometry(); }
    // Picks a button by its place among the shade's children, so a CustomWidget added ahead of
    // these would shift the indexes used throughout the tests.
    static CustomWidget *button(Shade *shade, int index)
    {
        // Close, up, down, left, right, in the order they were made.
        return shade->findChildren<CustomWidget *>().at(index);
    }
};

void TestShade::buttonsSitAtTheEdgesAndCorner()
{
    Shade shade;
    // Odd sizes show the rounding. The centre is 641 / 2 - 30 = 290.5 and becomes 290, and 481 / 2
    // - 30 = 210.5 becomes 210. At the far edges the handles start 60 before the end, 641 - 60 =
    // 581, and the close button 40 before it, 641 - 40 = 601.
    shade.updateButtonsPos(QSize(641, 481));
    QCOMPARE(button(&shade, 0)->geometry(), QRect(601, 441, 30, 30)); // close
    QCOMPARE(button(&shade, 1)->geometry(), QRect(290, 10, 50, 50)); // up
    QCOMPARE(button(&shade, 2)->geometry(), QRect(290, 421, 50, 50)); // down
    QCOMPARE(button(&shade, 3)->geometry(), QRect(10, 210, 50, 50)); // left
    QCOMPARE(button(&shade, 4)->geometry(), QRect(581, 210, 50, 50)); // right
}

void TestShade::desktopShadeCoversTheScreen()
{
    Shade shade;
    // Made without a parent, the shade starts in desktop mode; no call to setDesktopMode is
    // needed.
    QVERIFY(shade.isDesktopMode());
    QCOMPARE(shade.backgroundColor(), QColor(Qt::gray));
    shade.showShade();
    QVERIFY(shade.isVisible());
    QVERIFY(shade.isWindow());
    QVERIFY(shade.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(shade.geometry(), screen());
}

void TestShade::moveWithoutPressChangesNothing()
{
    Shade shade;
    shade.setShadeGeometry(QRect(100, 100, 300, 200));
    shade.show();
    QSignalSpy resized(&shade, &Shade::shadeResized);
    // Sent without a button and without an earlier press, as when the pointer merely passes over.
    // Without this check the shade could follow a pointer that never took hold of it.
    sendPointer(&shade, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
    QCOMPARE(shade.geometry(), QRect(100, 100, 300, 200));
    QCOMPARE(resized.count(), 0);
}

void TestShade::edgeDragsKeepLimits_data()
{
    // On 300 x 200 the presses (150, 30), (150, 170), (30, 100) and (270, 100) lie in the areas of
    // the up, down, left and right handles; (100, 60) misses them all and moves the whole shade.
    QTest::addColumn<QPoint>("press"); // relative to the shade's top-left
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    // The shade starts at (100, 100), 300 x 200.
    QTest::newRow("top edge down pushes a 100-pixel strip")
            << QPoint(150, 30) << QPoint(0, 400) << QRect(100, 500, 300, 100);
    // The opposite edge stays put while the shade grows: the top goes from 100 to 0 and the height
    // from 200 to 300.
    QTest::newRow("top edge stops at 0")
            << QPoint(150, 30) << QPoint(0, -300) << QRect(100, 0, 300, 300);
    QTest::newRow("bottom edge up stops at 100")
            << QPoint(150, 170) << QPoint(0, -400) << QRect(100, 100, 300, 100);
    // 399 is the unchanged last column, 100 + 300 - 1. The bottom edge stops one row before the
    // screen's last.
    QTest::newRow("bottom edge stops one row short")
            << QPoint(150, 170) << QPoint(0, 5000)
            << QRect(QPoint(100, 100), QPoint(399, screen().bottom() - 1));
    // The left edge follows the pointer to 100 + 600 = 700, past the old right edge at 400. The
    // width stops shrinking at 100, and from there the shade is pushed along. Dragging the top
    // edge down works the same way.
    QTest::newRow("left edge right pushes a 100-pixel strip")
            << QPoint(30, 100) << QPoint(600, 0) << QRect(700, 100, 100, 200);
    QTest::newRow("left edge stops at the screen's left")
            << QPoint(30, 100) << QPoint(-500, 0) << QRect(0, 100, 400, 200);
    // The right and bottom edges push nothing: they stop at a size of 100 and the shade keeps its
    // place.
    QTest::newRow("right edge left stops at 100")
            << QPoint(270, 100) << QPoint(-500, 0) << QRect(100, 100, 100, 200);
    QTest::newRow("right edge stops one column short")
            << QPoint(270, 100) << QPoint(5000, 0)
            << QRect(QPoint(100, 100), QPoint(screen().right() - 1, 299));
    QTest::newRow("move keeps the size")
            << QPoint(100, 60) << QPoint(50, 30) << QRect(150, 130, 300, 200);
    // Here the position is limited, not the size. The same distance on the left or top handle
    // would make the shade larger.
    QTest::newRow("move stops at 0 on both axes")
            << QPoint(100, 60) << QPoint(-500, -500) << QRect(0, 0, 300, 200);
}

void TestShade::edgeDragsKeepLimits()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    Shade shade;
    shade.setShadeGeometry(QRect(100, 100, 300, 200));
    shade.show();
    QSignalSpy resized(&shade, &Shade::shadeResized);
    const QPoint start = shade.pos() + press;
    // Eight steps bring the limits into play during the drag and not only at its end, so an error
    // that adds up from move to move would show.
    dragPointer(&shade, start, start + delta, 8);
    QCOMPARE(shade.geometry(), expected);
    // One signal for each move, even while a limit holds the shade still. In the rows with 5000
    // the very first step of 625 is already beyond this screen's edge.
    QCOMPARE(resized.count(), 8);
    // The handles follow the new size.
    QCOMPARE(button(&shade, 0)->geometry().bottomRight(),
             QPoint(expected.width() - 40 + 29, expected.height() - 40 + 29));
}

void TestShade::handleDragReachesTheShadeThroughItsButton()
{
    Shade shade;
    shade.setShadeGeometry(QRect(100, 100, 300, 200));
    shade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shade, kConditionDeadlineMs));
    CustomWidget *down = button(&shade, 2);
    // The press goes to the button and the move to the shade itself. The button has to tell the
    // shade which edge is held, or the move would change nothing.
    QTest::mousePress(down, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    // Taken before the move, because the button shifts along with the bottom edge.
    const QPoint global = down->mapToGlobal(QPoint(25, 25));
    sendPointer(&shade, QEvent::MouseMove, global + QPoint(0, 50));
    QCOMPARE(shade.geometry(), QRect(100, 100, 300, 250));
}

void TestShade::closeButtonHidesAndSaysSo()
{
    Shade shade;
    shade.showShade();
    QVERIFY(QTest::qWaitForWindowExposed(&shade, kConditionDeadlineMs));
    QSignalSpy closed(&shade, &Shade::shadeClosed);
    CustomWidget *close = button(&shade, 0);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!shade.isVisible());
}

void TestShade::boardShadeSitsAtItsParentsCornerWithinTheView()
{
    QWidget window;
    window.resize(500, 400);
    window.show();
    Shade shade(&window);
    shade.setDesktopMode(false);
    QVERIFY(!shade.isWindow());
    shade.setShadeGeometry(QRect(50, 60, 700, 300));
    shade.showShade();
    // Showing it on a board ignores the position (50, 60) and puts the shade in the parent's
    // corner. The width of 700 is cut to the window's 500; the height of 300 fits within 400 and
    // stays.
    QCOMPARE(shade.geometry(), QRect(0, 0, 500, 300));
    QVERIFY(shade.isVisible());
}

// The rows without the desktop would fail if a child shade were limited by the screen at 1920: its
// coordinates count from the window's corner, and the shade would be thrown far outside the
// window.
void TestShade::pageShadeOnASecondScreenKeepsToItsWindow_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("press"); // relative to the shade's top-left
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    // The window is 640 x 480; its shade starts at (100, 100), 300 x 200.
    QTest::newRow("left edge to the window's left")
            << false << QRect(100, 100, 300, 200) << QPoint(30, 100) << QPoint(-500, 0)
            << QRect(0, 100, 400, 200);
    QTest::newRow("top edge stops at 0") << false << QRect(100, 100, 300, 200) << QPoint(150, 30)
                                         << QPoint(0, -500) << QRect(100, 0, 300, 300);
    // The window's rows run from 0 to 479, so the edge stops at 478; in the next row the columns
    // run to 639 and the edge stops at 638.
    QTest::newRow("bottom edge one row short of the window's last")
            << false << QRect(100, 100, 300, 200) << QPoint(150, 170) << QPoint(0, 5000)
            << QRect(QPoint(100, 100), QPoint(399, 478));
    QTest::newRow("right edge one column short of the window's last")
            << false << QRect(100, 100, 300, 200) << QPoint(270, 100) << QPoint(5000, 0)
            << QRect(QPoint(100, 100), QPoint(638, 299));
    // Over the desktop the shade keeps to the second screen.
    QTest::newRow("desktop: left edge stops at the screen's left")
            << true << QRect(2100, 100, 300, 200) << QPoint(30, 100) << QPoint(-1000, 0)
            << QRect(1920, 100, 480, 200);
    // The screen's last column is 1920 + 1920 - 1 = 3839, so the edge stops at 3838. In the row
    // before, the left edge moves from 2100 to 1920 and the width grows by 180 to 480.
    QTest::newRow("desktop: right edge one column short of the screen's last")
            << true << QRect(2100, 100, 300, 200) << QPoint(270, 100) << QPoint(5000, 0)
            << QRect(QPoint(2100, 100), QPoint(3838, 299));
}

void TestShade::pageShadeOnASecondScreenKeepsToItsWindow()
{
    QFETCH(bool, desktop);
    QFETCH(QRect, start);
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QWidget window;
    window.resize(640, 480);
    window.show();
    // The parent and the mode have to agree: no parent over the desktop, the window as parent
    // otherwise.
    SecondScreenShade shade(desktop ? nullptr : &window);
    shade.setDesktopMode(desktop);
    shade.setShadeGeometry(start);
    shade.show();
    // Mapped through the widget, since the position of a child counts from its parent and not from
    // the screen.
    const QPoint from = shade.mapToGlobal(press);
    dragPointer(&shade, from, from + delta, 8);
    QCOMPARE(shade.geometry(), expected);
    // The handles stand at their places for the new size, 50 x 50 each.
    const int w = expected.width();
    const int h = expected.height();
    // The same rule as for the fixed size, now after a drag. An edge stopped at 638 leaves a width
    // of 539, and 269.5 - 30 = 239.5 is cut to 239.
    QCOMPARE(button(&shade, 1)->geometry(), QRect(int(w / 2.0 - 30), 10, 50, 50));
    QCOMPARE(button(&shade, 2)->geometry(), QRect(int(w / 2.0 - 30), h - 60, 50, 50));
    QCOMPARE(button(&shade, 3)->geometry(), QRect(10, int(h / 2.0 - 30), 50, 50));
    QCOMPARE(button(&shade, 4)->geometry(), QRect(w - 60, int(h / 2.0 - 30), 50, 50));
}

void TestShade::pageShadeHidesWithoutClosing()
{
    QWidget window;
    window.resize(500, 400);
    window.show();
    // PageShade::create goes through the registered factory, so the registration has to come
    // first. It also makes the cast below valid, because the object created is then a ShadeOnPage.
    ShadeOnPage::registerFactory();
    // Declared after the window and therefore destroyed before it, while the parent still exists.
    std::unique_ptr<PageShade> pageShade(PageShade::create(&window));
    QVERIFY(pageShade);
    auto *onPage = static_cast<ShadeOnPage *>(pageShade.get());
    QSignalSpy closed(pageShade.get(), &PageShade::shadeClosed);
    pageShade->setShadeGeometry(QRect(0, 0, 200, 150));
    pageShade->showShade();
    QVERIFY(onPage->shade()->isVisible());
    QCOMPARE(pageShade->shadeGeometry(), QRect(0, 0, 200, 150));
    // Switching pages hides the shade; only its own close button removes it.
    pageShade->hideShade();
    QVERIFY(!onPage->shade()->isVisible());
    QCOMPARE(closed.count(), 0);
    // Called on the inner shade, this counts as closing and sends shadeClosed; the wrapper's
    // hideShade above hides the same shade without the signal.
    onPage->shade()->hideShade();
    QCOMPARE(closed.count(), 1);
    // The factory is shared by the whole program, so it is taken out again and leaves nothing
    // behind for other tests.
    PageShade::setFactory({});
}

TAVRIN_TEST_MAIN(TestShade)
#include "tst_shade.moc"
