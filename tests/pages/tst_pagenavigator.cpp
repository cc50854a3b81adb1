// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bpage.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "pages/pagenavigator.h"

#include <QScrollBar>

#include <memory>

namespace {
// Large enough that the board and the miniature can both centre on any point near its middle.
const QRectF kSceneRect(-20000, -20000, 40000, 40000);

// The horizontal scale stands for the whole zoom because the view is scaled alike on both axes and
// not rotated, which the tests check separately.
double zoomOf(const PageNavigator &navigator)
{
    return navigator.view()->transform().m11();
}

// Moves the slider to value as a user's step would, which is what the navigator listens to.
void stepSliderTo(CustomSliderWidget *slider, int value)
{
    // The value is first set one step away and then reached by a step: 100 is set as 99 and
    // stepped up. The minimum has no value below it, so it is approached from above. The step size
    // stays 1 afterwards.
    slider->setStep(1);
    if (value > slider->minimum()) {
        slider->setValue(value - 1);
        slider->stepUp();
    } else {
        slider->setValue(value + 1);
        slider->stepDown();
    }
}

// The centre is a whole pixel of the viewport, so at a small zoom the scene point is coarse and
// comparisons with a computed target need a tolerance.
QPointF viewCentre(const QGraphicsView *view)
{
    return view->mapToScene(view->viewport()->rect().center());
}
} // namespace

// The miniature of the current page: its zoom slider and the press that centres the board.
class TestPageNavigator : public QObject
{
    Q_OBJECT
private slots:
    void startsHiddenAtTheMiddleZoom();
    void sliderSetsTheZoom_data();
    void sliderSetsTheZoom();
    void eachStepMultipliesTheZoomAlike();
    void anotherPageKeepsTheSliderZoom();
    void scaleStepResizesTheWholePanel();
    void pressOnTheMiniatureCentresTheViews();
    void pressOutsideTheMiniatureMovesNoView_data();
    void pressOutsideTheMiniatureMovesNoView();
    void pressWithoutPageDoesNothing();

private:
    // A board view and a navigator showing the same page.
    struct Board
    {
        // Members are destroyed in reverse order: the navigator first, then the window with its
        // board view, and the page last. Keep this order so that the page outlives the views that
        // show it.
        std::unique_ptr<BPage> page;
        std::unique_ptr<QWidget> window;
        // Owned by window as its child widget.
        GraphicsView *view = nullptr;
        std::unique_ptr<PageNavigator> navigator;
    };
    std::unique_ptr<Board> makeBoard(bool givePage);
};

// Gives null when a window is not exposed in time, so callers check the result before use. With
// givePage false the board view still shows the page and only the navigator goes without.
std::unique_ptr<TestPageNavigator::Board> TestPageNavigator::makeBoard(bool givePage)
{
    auto board = std::make_unique<Board>();
    board->page = std::make_unique<BPage>();
    board->page->setSceneRect(kSceneRect);
    board->window = std::make_unique<QWidget>();
    board->window->resize(400, 300);
    board->view = new GraphicsView(board->window.get(), ToolSelection::instance());
    // Hidden scroll bars take no room from the viewport, and the view can still be scrolled by
    // centerOn().
    board->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->view->resize(400, 300);
    board->page->showInView(board->view);
    // Board and miniature both start at the scene's origin, so a later difference comes from the
    // press.
    board->view->centerOn(0, 0);
    board->window->show();

    board->navigator = std::make_unique<PageNavigator>();
    if (givePage)
        board->navigator->setPage(board->page.get());
    board->navigator->show();
    if (!QTest::qWaitForWindowExposed(board->window.get(), kConditionDeadlineMs)
        || !QTest::qWaitForWindowExposed(board->navigator.get(), kConditionDeadlineMs))
        return nullptr;
    board->navigator->view()->centerOn(0, 0);
    return board;
}

void TestPageNavigator::startsHiddenAtTheMiddleZoom()
{
    // No page and no show() here: these are the values straight from the constructor.
    PageNavigator navigator;
    QVERIFY(navigator.isHidden());
    QCOMPARE(navigator.objectName(), QStringLiteral("PageNavigator"));
    QCOMPARE(navigator.size(), QSize(420, 280));
    QCOMPARE(navigator.slider()->sliderStyle(), CustomSliderWidget::SS_PAGE_NAVIGATOR);
    QCOMPARE(navigator.slider()->value(), 50);
    QVERIFY(qAbs(zoomOf(navigator) - 0.0693) < 0.0001);
    // Comparing the whole matrix also rules out a shift, a rotation or unequal axes, which
    // zoomOf() alone would not notice.
    QCOMPARE(navigator.view()->transform(),
             QTransform::fromScale(zoomOf(navigator), zoomOf(navigator)));
    QVERIFY(!navigator.view()->isInteractive());
    QCOMPARE(navigator.page(), nullptr);
    auto *header = navigator.findChild<CustomDialogHeader *>();
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Page Navigator"));
}

void TestPageNavigator::sliderSetsTheZoom_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("zoom");
    // The scale is exponential: 99 steps lead from 0.01 to 0.5, a factor of 50, so each step
    // multiplies by the 99th root of 50, about 1.0403. Value 50 is 49 steps up: 0.01 * 1.0403^49
    // is about 0.0693, where a linear scale would give about 0.25.
    QTest::newRow("top") << 100 << 0.5;
    QTest::newRow("bottom") << 1 << 0.01;
    QTest::newRow("middle") << 50 << 0.0693;
}

void TestPageNavigator::sliderSetsTheZoom()
{
    QFETCH(int, value);
    QFETCH(double, zoom);
    PageNavigator navigator;
    stepSliderTo(navigator.slider(), value);
    QCOMPARE(navigator.slider()->value(), value);
    QVERIFY2(qAbs(zoomOf(navigator) - zoom) < 0.0001,
             qPrintable(QString::number(zoomOf(navigator))));
}

void TestPageNavigator::eachStepMultipliesTheZoomAlike()
{
    PageNavigator navigator;
    navigator.slider()->setStep(1);
    // One value at the bottom, one between and one near the top. 98 leaves room for the extra step
    // up below 100.
    for (int value : {1, 37, 98}) {
        stepSliderTo(navigator.slider(), value);
        // Read after the slider has reached its value, so the ratio covers exactly one step.
        const double before = zoomOf(navigator);
        navigator.slider()->stepUp();
        QVERIFY(qAbs(zoomOf(navigator) / before - 1.0403) < 0.0001);
    }
}

// The zoom belongs to the slider and not to the page: 0.5 set while the first page is shown must
// still hold for the second.
void TestPageNavigator::anotherPageKeepsTheSliderZoom()
{
    PageNavigator navigator;
    BPage first;
    BPage second;
    navigator.setPage(&first);
    stepSliderTo(navigator.slider(), 100);
    navigator.setPage(&second);
    QCOMPARE(navigator.page(), &second);
    QCOMPARE(navigator.view()->scene(), &second);
    // The scale is compared with a tolerance because it is computed, while rotation and shift must
    // be absent altogether.
    const QTransform transform = navigator.view()->transform();
    QVERIFY(qAbs(transform.m11() - 0.5) < 1e-9 && qAbs(transform.m22() - 0.5) < 1e-9);
    QVERIFY(!transform.isRotating() && transform.dx() == 0.0 && transform.dy() == 0.0);
}

// The factor applies to the current size: 2.0 makes 420 x 280 into 840 x 560, and 0.5 then leads
// back to 420 x 280. Taken from the original size, it would give 210 x 140.
void TestPageNavigator::scaleStepResizesTheWholePanel()
{
    PageNavigator navigator;
    navigator.setScale(2.0);
    QCOMPARE(navigator.size(), QSize(840, 560));
    QCOMPARE(navigator.nativeSize(), QSize(840, 560));
    QCOMPARE(navigator.slider()->height(), 40);
    navigator.setScale(0.5);
    QCOMPARE(navigator.size(), QSize(420, 280));
    QCOMPARE(navigator.nativeSize(), QSize(420, 280));
    QCOMPARE(navigator.slider()->height(), 20);
}

// The board must centre on the page point under the press within 3 units. The miniature gets a
// wider margin of 2 / 0.0693 * 2, about 58 units or four of its pixels, since it scrolls in whole
// pixels.
void TestPageNavigator::pressOnTheMiniatureCentresTheViews()
{
    const std::unique_ptr<Board> board = makeBoard(true);
    QVERIFY(board);
    PageNavigator *navigator = board->navigator.get();
    GraphicsView *miniature = navigator->view();
    const QPoint press = miniature->mapTo(navigator, QPoint(40, 30));
    // Taken before the press, because the press scrolls the miniature and the same pixel then
    // shows another point.
    const QPointF target = miniature->mapToScene(QPoint(40, 30));
    // Makes sure the board starts far from the target; otherwise the test could pass without any
    // movement.
    QVERIFY((target - viewCentre(board->view)).manhattanLength() > 500);

    // The press goes to the navigator's window in its own coordinates, and Qt finds the child
    // under that point, as with a real pointer.
    QTest::mousePress(navigator, Qt::LeftButton, {}, press);
    QTest::mouseRelease(navigator, Qt::LeftButton, {}, press);

    QVERIFY2((viewCentre(board->view) - target).manhattanLength() < 3,
             qPrintable(QStringLiteral("%1,%2")
                                .arg(viewCentre(board->view).x())
                                .arg(viewCentre(board->view).y())));
    // One pixel of the miniature covers about fifteen units of the page.
    QVERIFY((viewCentre(miniature) - target).manhattanLength() < 2 / zoomOf(*navigator) * 2);
}

void TestPageNavigator::pressOutsideTheMiniatureMovesNoView_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("header") << QStringLiteral("header");
    QTest::newRow("left margin") << QStringLiteral("margin");
    QTest::newRow("slider") << QStringLiteral("slider");
}

void TestPageNavigator::pressOutsideTheMiniatureMovesNoView()
{
    QFETCH(QString, where);
    const std::unique_ptr<Board> board = makeBoard(true);
    QVERIFY(board);
    PageNavigator *navigator = board->navigator.get();
    QPoint press;
    if (where == QLatin1String("header")) {
        auto *header = navigator->findChild<CustomDialogHeader *>();
        press = header->mapTo(navigator, QPoint(60, header->height() / 2));
    } else if (where == QLatin1String("margin")) {
        // The height is that of a point 20 pixels down the miniature, so the press misses it only
        // sideways.
        press = QPoint(10, navigator->view()->mapTo(navigator, QPoint(0, 20)).y());
    } else {
        CustomSliderWidget *slider = navigator->slider();
        // A quarter along the slider lies away from its middle, where the value starts.
        press = slider->mapTo(navigator, QPoint(slider->width() / 4, slider->height() / 2));
    }
    // Both centres are recorded before the press, since the test is about change and not about a
    // fixed position.
    const QPointF boardCentre = viewCentre(board->view);
    const QPointF miniatureCentre = viewCentre(navigator->view());

    QTest::mousePress(navigator, Qt::LeftButton, {}, press);
    QTest::mouseRelease(navigator, Qt::LeftButton, {}, press);

    QCOMPARE(viewCentre(board->view), boardCentre);
    // A press on the slider may change the zoom, which is no move of the miniature.
    if (where != QLatin1String("slider"))
        QCOMPARE(viewCentre(navigator->view()), miniatureCentre);
}

// Presses the same spot that moves the board in pressOnTheMiniatureCentresTheViews(). The board
// does show a page here, so it could move if the navigator reached it.
void TestPageNavigator::pressWithoutPageDoesNothing()
{
    const std::unique_ptr<Board> board = makeBoard(false);
    QVERIFY(board);
    PageNavigator *navigator = board->navigator.get();
    const QPointF boardCentre = viewCentre(board->view);
    const QPoint press = navigator->view()->mapTo(navigator, QPoint(40, 30));

    QTest::mousePress(navigator, Qt::LeftButton, {}, press);
    QTest::mouseRelease(navigator, Qt::LeftButton, {}, press);

    QCOMPARE(viewCentre(board->view), boardCentre);
    QCOMPARE(navigator->page(), nullptr);
}

TAVRIN_TEST_MAIN(TestPageNavigator)
#include "tst_pagenavigator.moc"
