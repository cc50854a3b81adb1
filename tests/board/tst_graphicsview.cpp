/*
 * Checks GraphicsView from outside: how it paints page backgrounds, limits zoom, follows the
 * current tool into pan mode, restores a transform and frees the mouse after a two-finger touch.
 * The background tests paint into an image and compare single pixels, so they need no shown
 * window; the touch test does show one. The views share the ToolSelection singleton, whose tool
 * carries over from test to test, so tests that depend on a tool set it themselves.
 */
#include "board/graphicsview.h"

#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "model/bpage.h"
#include "records/toolselection.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTouchDevice>

class TestGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void colourWinsOverGradient();
    void tiledPictureKeepsScreenSize();
    void centredPicture();
    void zoomLimits_data();
    void zoomLimits();
    void panModeFollowsCruiseTool();
    void restoreTransformIsSilent();
    void twoFingersLiftingTogetherReleaseTheMouse();
};

namespace {
// Paints the background as the view would on screen. The rectangle is in scene units and the scale
// stands in for the view's transform, so the image size should be the rectangle times the scale:
// 200 x 100 at scale 2 fills 400 x 200 pixels.
QImage paintBackground(GraphicsView &view, const QSize &size, double scale, const QRectF &rect)
{
    QImage image(size, QImage::Format_ARGB32);
    // White marks the pixels that the background left alone, so test pictures must not use it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    view.paintBackground(&painter, rect);
    return image;
}

// Left half red, right half blue: with a width of 100, columns 0 to 49 are red and 50 to 99 blue.
// The edge shows both the size and the position of a tile.
QPixmap halves(const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return picture;
}
} // namespace

void TestGraphicsView::colourWinsOverGradient()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    PageBackground background;
    background.color = QColor(10, 200, 30);
    QLinearGradient gradient(0, 0, 100, 0);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::yellow);
    background.gradient = gradient;
    view.setPageBackground(background);
    const QImage image = paintBackground(view, QSize(100, 50), 1.0, QRectF(0, 0, 100, 50));
    // Both ends and the middle are sampled, as a gradient would differ between them.
    for (int x : {0, 50, 99})
        QCOMPARE(image.pixelColor(x, 25), background.color);

    // A default QColor is invalid and counts as no colour, which lets the gradient through.
    background.color = QColor();
    view.setPageBackground(background);
    const QImage withGradient = paintBackground(view, QSize(100, 50), 1.0, QRectF(0, 0, 100, 50));
    QVERIFY(withGradient.pixelColor(99, 25) != withGradient.pixelColor(0, 25));
}

void TestGraphicsView::tiledPictureKeepsScreenSize()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    PageBackground background;
    background.setPixmap(halves(QSize(100, 100)));
    background.fillMode = PageBackground::TILED;
    view.setPageBackground(background);
    // This zoom has to match the scale given to the painter below. The tile is made smaller by the
    // zoom and the painter enlarges it again; with different values the edges would move.
    view.setZoom(2.0, false);
    // At zoom 2 a tile covers 50 scene units, which the painter shows as 100 pixels.
    const QImage image = paintBackground(view, QSize(400, 200), 2.0, QRectF(0, 0, 200, 100));
    QCOMPARE(image.pixelColor(25, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(75, 50), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(125, 50), QColor(Qt::red));
    // Second column and second row, so the picture repeats downwards too.
    QCOMPARE(image.pixelColor(175, 150), QColor(Qt::blue));
    // The last pixel is column 99 of the fourth tile, hence blue: the tiles reach the far corner.
    QCOMPARE(image.pixelColor(399, 199), QColor(Qt::blue));
}

void TestGraphicsView::centredPicture()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    PageBackground background;
    // An odd size has a true centre pixel, so the expected position needs no rounding.
    QPixmap picture(101, 101);
    picture.fill(Qt::red);
    background.setPixmap(picture);
    background.fillMode = PageBackground::CENTER;
    view.setPageBackground(background);
    const QImage image = paintBackground(view, QSize(400, 300), 1.0, QRectF(0, 0, 400, 300));
    // The picture's centre pixel (50, 50) sits on the rectangle's centre (200, 150).
    QCOMPARE(image.pixelColor(150, 100), QColor(Qt::red));
    // The picture covers x 150 to 250 and y 100 to 200. The two red checks are its opposite
    // corners, and the white ones lie one pixel outside.
    QCOMPARE(image.pixelColor(250, 200), QColor(Qt::red));
    QCOMPARE(image.pixelColor(149, 100), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150, 99), QColor(Qt::white));
    QCOMPARE(image.pixelColor(251, 200), QColor(Qt::white));
}

void TestGraphicsView::zoomLimits_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<double>("expected");
    QTest::newRow("step within") << 1.0 << 0.1 << true << 1.1;
    // 9.95 + 0.1 would be 10.05. The step is refused as a whole and not cut to the limit, so the
    // zoom stays at 9.95; the next row does the same at the lower end with 0.45.
    QTest::newRow("step above max") << 9.95 << 0.1 << true << 9.95;
    QTest::newRow("step below min") << 0.55 << -0.1 << true << 0.55;
    // Absolute values skip the limits, so callers have to keep them in range.
    QTest::newRow("absolute unchecked") << 1.0 << 20.0 << false << 20.0;
}

void TestGraphicsView::zoomLimits()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(bool, relative);
    QFETCH(double, expected);
    GraphicsView view(nullptr, ToolSelection::instance());
    view.resize(300, 200);
    // Set before the spy exists, so that this change is not counted.
    view.setZoom(start, false);
    QSignalSpy changed(&view, &GraphicsView::sceneTransformChanged);
    view.setZoom(value, relative);
    QCOMPARE(view.zoom(), expected);
    // The stored zoom and the matrix must agree, or painting would use another scale than the one
    // reported.
    QCOMPARE(view.transform().m11(), expected);
    // A refused step leaves the zoom as it was and must not announce a change.
    QCOMPARE(changed.count(), qFuzzyCompare(start, expected) ? 0 : 1);
}

void TestGraphicsView::panModeFollowsCruiseTool()
{
    ToolSelection *tools = ToolSelection::instance();
    GraphicsView view(nullptr, tools);
    // The view already exists when the tool changes, so it has to react to the change and not just
    // read the tool once when created.
    tools->setCurrentTool(ToolSelection::T_CRUISE);
    QVERIFY(view.isPanMode());
    tools->setCurrentTool(ToolSelection::T_PEN);
    QVERIFY(!view.isPanMode());
    tools->setCurrentTool(ToolSelection::T_CRUISE);
    QVERIFY(view.isPanMode());
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    QVERIFY(!view.isPanMode());
}

void TestGraphicsView::restoreTransformIsSilent()
{
    GraphicsView view(nullptr, ToolSelection::instance());
    view.resize(300, 200);
    QSignalSpy changed(&view, &GraphicsView::sceneTransformChanged);
    view.restoreTransform(QTransform::fromScale(1.5, 1.5), QPoint());
    QCOMPARE(changed.count(), 0);
    // The zoom is taken over from the matrix; otherwise the next relative step would start from an
    // old value.
    QCOMPARE(view.zoom(), 1.5);
    QCOMPARE(view.transform().m11(), 1.5);
}

void TestGraphicsView::twoFingersLiftingTogetherReleaseTheMouse()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN);
    BPage page;
    GraphicsView view(nullptr, tools);
    Selection frame;
    view.setSelection(&frame);
    view.setScene(&page);
    view.setPage(&page);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, kConditionDeadlineMs));
    QTouchDevice *device = QTest::createTouchDevice();

    QTest::touchEvent(view.viewport(), device)
            .press(0, QPoint(50, 50), view.viewport())
            .press(1, QPoint(150, 50), view.viewport());
    // The second finger blocks the mouse, so that the touch does not also draw with the pen.
    QVERIFY(view.isTouchBlocked());
    // Both fingers move by (10, 10) and stay 100 apart, so the hand shifts without pinching.
    QTest::touchEvent(view.viewport(), device)
            .move(0, QPoint(60, 60), view.viewport())
            .move(1, QPoint(160, 60), view.viewport());
    QTest::touchEvent(view.viewport(), device)
            .release(0, QPoint(60, 60), view.viewport())
            .release(1, QPoint(160, 60), view.viewport());
    // Both fingers left in one event: the mouse is given back after the grace period.
    QTRY_VERIFY(!view.isTouchBlocked());
}

// The moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header.
TAVRIN_TEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
