/*
 * Checks the magnifier over a board view, reading its state through accessors and working it with
 * simulated pointer and key events. A Board builds window, scene, view and magnifier anew, and
 * showMagnifier() has to come first, since it puts the lens in the middle of the window. The
 * expected numbers follow from the window size: the lens side is 0.4 of the height, so 1080 gives
 * 432, 1000 gives 400 and 900 gives 360. Scene positions are read back by mapping the middle pixel
 * of the lens through its own view.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "pointer.h"
#include "presentation/magnifier.h"
#include "presentation/magnifierborder.h"
#include "presentation/magnifierinfodialog.h"
#include "presentation/magnifierview.h"
#include "presentation/magnifierwidget.h"
#include "widgets/controls/customsliderwidget.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>

namespace {
// The main window with a board view filling it, as the magnifier finds them.
struct Board
{
    // Frame and scroll bars are off so that viewport pixels and window pixels coincide; the hidden
    // scroll bars still hold the scroll position. NoAnchor keeps a later setTransform() from
    // moving the view to hold some point in place.
    explicit Board(const QSize &size)
    {
        window.resize(size);
        // Larger than the windows used here, so the board can scroll: at zoom 1 a view 1200 pixels
        // wide leaves a range of 8800.
        scene.setSceneRect(0, 0, 10000, 10000);
        view = new QGraphicsView(&scene, &window);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setTransformationAnchor(QGraphicsView::NoAnchor);
        view->setGeometry(QRect(QPoint(0, 0), size));
        window.show();
        magnifier = new Magnifier(&window);
        magnifier->setSourceView(view);
    }
    // The scene point shown at the middle of the lens.
    QPointF lensCentre() const
    {
        // QRect::right() is left + width - 1, so a viewport 402 pixels wide runs from 0 to 401 and
        // its middle is pixel 200. For a lens at x 384 with a ring of 15 that is 384 + 15 + 200 =
        // 599 in the window.
        MagnifierView *lensView = magnifier->lens()->innerWidget()->view();
        const QRect area = lensView->viewport()->rect();
        return lensView->mapToScene(
                QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
    }
    // The horizontal factor is enough because the scaling used here is uniform. It holds the
    // board's zoom times the lens zoom.
    double lensScale() const { return magnifier->lens()->innerWidget()->view()->transform().m11(); }
    // Members are destroyed in reverse order, so the scene goes first and the window last, taking
    // its child view with it.
    QWidget window;
    QGraphicsScene scene;
    QGraphicsView *view = nullptr;
    Magnifier *magnifier = nullptr;
};
} // namespace

class TestMagnifier : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, so a changed interface scale does
    // not carry over into the next one.
    void cleanup() { setInterfaceScale(1.0); }

    void lensIsCentredAndSizedByTheWindowHeight();
    void buttonsStandBesideTheLens();
    void lensShowsWhatLiesUnderItsCentre_data();
    void lensShowsWhatLiesUnderItsCentre();
    void zoomButtonsStepTheSlider();
    void ringResizesAndInsideMoves();
    void resizingKeepsTheLimits_data();
    void resizingKeepsTheLimits();
    void pressOutsideShowsTheNoticeInsideTheWindow();
    void ctrlWClosesTheMagnifier();
};

void TestMagnifier::lensIsCentredAndSizedByTheWindowHeight()
{
    Board board(QSize(1920, 1080));
    board.magnifier->showMagnifier();
    QVERIFY(board.magnifier->isVisible());
    QCOMPARE(board.magnifier->geometry(), QRect(0, 0, 1920, 1080));
    MagnifierBorder *lens = board.magnifier->lens();
    QCOMPARE(lens->geometry(), QRect(960 - 216, 540 - 216, 432, 432));
    // A grey ring 15 pixels wide around the round lens view.
    QCOMPARE(lens->innerWidget()->geometry(), QRect(15, 15, 402, 402));
    // The ring takes 15 pixels on both sides, which leaves 432 - 30 = 402 for the view.
    QCOMPARE(lens->innerWidget()->view()->geometry(), QRect(0, 0, 402, 402));
    // The mask makes the square widget round: the corner is cut away and the middle, 201 of 402,
    // stays.
    QVERIFY(!lens->innerWidget()->mask().contains(QPoint(1, 1)));
    QVERIFY(lens->innerWidget()->mask().contains(QPoint(201, 201)));
}

void TestMagnifier::buttonsStandBesideTheLens()
{
    Board board(QSize(1920, 1080));
    board.magnifier->showMagnifier();
    const QRect lens = board.magnifier->lens()->geometry();
    // x + width is one more than QRect::right(), so the buttons start after 10 free pixels.
    const int right = lens.x() + lens.width();
    const int middle = lens.y() + lens.height() / 2;
    // Close spans middle - 50 to middle - 10 and options middle + 10 to middle + 50, so the gap of
    // 20 pixels is centred on the lens.
    QCOMPARE(board.magnifier->closeButton()->geometry(), QRect(right + 10, middle - 50, 40, 40));
    QCOMPARE(board.magnifier->optionsButton()->geometry(), QRect(right + 10, middle + 10, 40, 40));
}

void TestMagnifier::lensShowsWhatLiesUnderItsCentre_data()
{
    QTest::addColumn<double>("boardZoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPointF>("expected");
    // The window is 1200 x 1080: the lens, 432 pixels wide from (384, 324), has its middle
    // pixel at the window point (599, 539).
    QTest::newRow("board at zoom 1") << 1.0 << QPoint(0, 0) << QPointF(599, 539);
    // Scroll values count pixels of the zoomed board, so they are divided by the zoom too: (599 +
    // 200) / 2 = 399.5 and (539 + 100) / 2 = 319.5.
    QTest::newRow("board at zoom 2, scrolled to (100, 50)")
            << 2.0 << QPoint(200, 100) << QPointF(399.5, 319.5);
}

void TestMagnifier::lensShowsWhatLiesUnderItsCentre()
{
    QFETCH(double, boardZoom);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, expected);
    Board board(QSize(1200, 1080));
    // The zoom is set before the scroll because the scroll range and the meaning of its values
    // depend on it: 200 at zoom 2 is scene x 100.
    board.view->setTransform(QTransform::fromScale(boardZoom, boardZoom));
    board.view->horizontalScrollBar()->setValue(scroll.x());
    board.view->verticalScrollBar()->setValue(scroll.y());
    QCOMPARE(board.view->mapToScene(QPoint(0, 0)), QPointF(scroll) / boardZoom);

    board.magnifier->showMagnifier();
    QCOMPARE(board.magnifier->lens()->geometry(), QRect(384, 324, 432, 432));
    // Scroll bars hold whole pixels, so the middle can miss the exact scene point by a fraction.
    QVERIFY(qAbs(board.lensCentre().x() - expected.x()) <= 1.0);
    QVERIFY(qAbs(board.lensCentre().y() - expected.y()) <= 1.0);
    QCOMPARE(board.lensScale(), boardZoom * 2.0);

    // A higher zoom keeps the same point under the middle.
    board.magnifier->lens()->setCurrentScale(35);
    // setCurrentScale() takes tenths: 35 is a zoom of 3.5, and over a board at zoom 2 the lens
    // scale becomes 7.0.
    QCOMPARE(board.lensScale(), boardZoom * 3.5);
    QVERIFY(qAbs(board.lensCentre().x() - expected.x()) <= 1.0);
    QVERIFY(qAbs(board.lensCentre().y() - expected.y()) <= 1.0);
}

void TestMagnifier::zoomButtonsStepTheSlider()
{
    Board board(QSize(1200, 900));
    board.magnifier->showMagnifier();
    CustomSliderWidget *slider = board.magnifier->zoomSlider();
    QCOMPARE(slider->value(), 20);
    // Emitting clicked() runs the connected handlers directly, so no mouse event or button
    // position is involved.
    emit board.magnifier->zoomInButton()->clicked();
    QCOMPARE(slider->value(), 24);
    QCOMPARE(board.magnifier->lens()->innerWidget()->zoom(), 2.4);
    QCOMPARE(board.lensScale(), 2.4);
    // Ten more steps of 4 from 24 would reach 64, but the slider stops at 50. One step back gives
    // 46, a zoom of 4.6.
    for (int i = 0; i < 10; ++i)
        emit board.magnifier->zoomInButton()->clicked();
    QCOMPARE(slider->value(), 50);
    emit board.magnifier->zoomOutButton()->clicked();
    QCOMPARE(board.magnifier->lens()->innerWidget()->zoom(), 4.6);
}

void TestMagnifier::ringResizesAndInsideMoves()
{
    Board board(QSize(1200, 1000));
    board.magnifier->showMagnifier();
    MagnifierBorder *lens = board.magnifier->lens();
    const QRect start = lens->geometry(); // 400 x 400
    const QPoint centre = start.center();

    // 5 pixels inside the outer edge lies on the ring: the drag resizes around the centre.
    const QPoint ring = lens->mapToGlobal(QPoint(start.width() / 2, 5));
    // Dragging the top of the ring up pulls it away from the centre, so the lens grows.
    dragPointer(lens, ring, ring + QPoint(0, -50), 2);
    QVERIFY(lens->width() > start.width());
    QCOMPARE(lens->width(), lens->height());
    // The integer centre of a rectangle is rounded, so it may shift by one pixel when the side
    // changes.
    QVERIFY(qAbs(lens->geometry().center().x() - centre.x()) <= 1);

    // 20 pixels inside it moves the lens, and the buttons follow.
    const QRect resized = lens->geometry();
    const QPoint inside = lens->mapToGlobal(QPoint(resized.width() / 2, 20));
    dragPointer(lens, inside, inside + QPoint(30, 40), 2);
    // The whole rectangle is compared, so a drag that changed the size as well as the position
    // would fail.
    QCOMPARE(lens->geometry(), resized.translated(30, 40));
    QCOMPARE(board.magnifier->closeButton()->x(), lens->x() + lens->width() + 10);
}

void TestMagnifier::resizingKeepsTheLimits_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("pull");
    QTest::addColumn<int>("side");
    // A positive pull drags the top of the ring towards the centre. From a radius of 150 it would
    // leave about 10, less than the minimum of 100, so the side ends at 200.
    QTest::newRow("never below twice the minimum radius") << QSize(1200, 1000) << 140 << 200;
    QTest::newRow("never beyond the smaller side") << QSize(1200, 1000) << -2000 << 1000;
    // Here the limits conflict: the smaller side is 150 and the minimum 200, so the lens ends
    // larger than the window is high.
    QTest::newRow("the minimum wins in a small window") << QSize(300, 150) << -2000 << 200;
}

void TestMagnifier::resizingKeepsTheLimits()
{
    QFETCH(QSize, window);
    QFETCH(int, pull);
    QFETCH(int, side);
    Board board(window);
    board.magnifier->showMagnifier();
    MagnifierBorder *lens = board.magnifier->lens();
    // A fixed start of 300 x 300 gives the rows the same radius of 150 whatever the window height
    // made of the lens. The point 3 pixels below the top edge then lies on the ring.
    lens->setGeometry(
            QRect(QPoint(window.width() / 2 - 150, window.height() / 2 - 150), QSize(300, 300)));
    const QPoint ring = lens->mapToGlobal(QPoint(150, 3));
    dragPointer(lens, ring, ring + QPoint(0, pull), 1);
    QCOMPARE(lens->size(), QSize(side, side));
}

void TestMagnifier::pressOutsideShowsTheNoticeInsideTheWindow()
{
    Board board(QSize(1200, 900));
    board.magnifier->showMagnifier();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window, kConditionDeadlineMs));
    MagnifierInfoDialog *notice = board.magnifier->notice();
    QVERIFY(!notice->isVisible());
    // The lens covers x 420 to 779 and y 270 to 629, so (40, 30) lies outside it.
    QTest::mousePress(board.magnifier, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->geometry(), QRect(40, 30, 280, 80));
    QTRY_VERIFY(!notice->isAnimationRunning());
    // Hidden again so that the second press has to show and place the notice anew.
    notice->hide();

    QTest::mousePress(board.magnifier, Qt::LeftButton, Qt::NoModifier, QPoint(1190, 890));
    QTRY_VERIFY(!notice->isAnimationRunning());
    // Placed at (1190, 890) the notice would reach (1470, 970), so it is pushed back to (920,
    // 820), where its far corner meets that of the window.
    QCOMPARE(notice->geometry(), QRect(1200 - 280, 900 - 80, 280, 80));
    QCOMPARE(MagnifierInfoDialog::noticeText(),
             QStringLiteral("The area has been locked,\nclose the magnifier to unlock"));
}

void TestMagnifier::ctrlWClosesTheMagnifier()
{
    Board board(QSize(1200, 900));
    board.magnifier->showMagnifier();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window, kConditionDeadlineMs));
    QTest::keyClick(board.magnifier, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!board.magnifier->isVisible());
    // It opens again with the lens in the middle.
    board.magnifier->lens()->move(10, 10);
    board.magnifier->showMagnifier();
    // QRect::center() halves 420 + 779 in integers, which gives 599 and not 600; likewise 270 +
    // 629 gives 449.
    QCOMPARE(board.magnifier->lens()->geometry().center(), QPoint(599, 449));
}

// The test class is declared in a .cpp, so the moc output is included below; without it the
// meta-object of the class would not be defined.
TAVRIN_TEST_MAIN(TestMagnifier)
#include "tst_magnifier.moc"
