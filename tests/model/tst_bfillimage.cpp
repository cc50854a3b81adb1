/*
 * Runs flood fills over small painted scenes and checks the region found, the pixels of the
 * picture made from it and where the layer lands in the scene. Each test paints a Board, puts the
 * fill colour into the shared ToolSelection instance through newLayer, and then calls fill with a
 * press position and the view. A fill that yields nothing returns false and leaves a deletion mark
 * in the layer's item data, which the tests read back. The colour passes through shared state, so
 * it has to be set before the layer is made and filled.
 */
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bfillimage.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <memory>

namespace {
// A frameless view that shows the scene from its top-left corner, pixel for pixel.
struct Board
{
    // The scene is the view size divided by the zoom, so the scaled scene covers the view exactly:
    // a 400 x 200 view at zoom 2 shows a scene of 200 x 100.
    Board(const QSize &size, const QColor &background, double zoom = 1.0)
    {
        scene.setSceneRect(0, 0, size.width() / zoom, size.height() / zoom);
        scene.setBackgroundBrush(background);
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFixedSize(size);
        view.scale(zoom, zoom);
        view.show();
    }
    void addRect(const QRectF &rect, const QColor &color) { scene.addRect(rect, Qt::NoPen, color); }

    // The scene is declared before the view, so the view is destroyed first and never points at a
    // dead scene.
    QGraphicsScene scene;
    QGraphicsView view;
};

std::unique_ptr<BFillImage> newLayer(const QColor &fillColor)
{
    ToolSelection::ToolParams params;
    params.fillColor = fillColor;
    ToolSelection::instance()->setCurrentParams(params, false);
    return std::make_unique<BFillImage>(QString(), ToolSelection::instance());
}

// A layer without the mark yields an invalid QVariant, which reads as false.
bool markedForDeletion(const BFillImage &layer)
{
    return layer.data(ToolSelection::ID_TODELETE).toBool();
}

// Counts exact matches, alpha included, so a blended or half-transparent pixel is left out.
int pixelsOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}
} // namespace

class TestBFillImage : public QObject
{
    Q_OBJECT
private slots:
    void fillsTheEnclosedArea_data();
    void fillsTheEnclosedArea();
    void runsBelowASpanThatReachesTheEdge();
    void ownColourLeavesNoLayer();
    void wholeView();
    void pressOnOrPastTheEdge();
    void copyIsAPicture();
};

void TestBFillImage::fillsTheEnclosedArea_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void TestBFillImage::fillsTheEnclosedArea()
{
    QFETCH(double, zoom);
    // A black frame whose inside, (50, 20) to (149, 79), is white like the page around it.
    Board board(QSize(200, 100) * zoom, Qt::white, zoom);
    board.addRect(QRectF(40, 10, 120, 80), Qt::black);
    board.addRect(QRectF(50, 20, 100, 60), Qt::white);
    auto layer = newLayer(Qt::red);

    QVERIFY(layer->fill(QPointF(100, 50), &board.view, false));
    QVERIFY(!markedForDeletion(*layer));
    // At zoom 2 the layer holds 200 x 120 pixels at a scale of 0.5, which covers the same 100 x 60
    // scene units as at zoom 1.
    QCOMPARE(layer->contentRect(), QRectF(0, 0, 100 * zoom, 60 * zoom));
    // The layer keeps its pixel size on screen: it is scaled back by the zoom.
    QCOMPARE(layer->transform().m11(), 1 / zoom);
    QCOMPARE(layer->transform().m22(), 1 / zoom);
    QCOMPARE(layer->mapToScene(QPointF(0, 0)), QPointF(50, 20));
    QCOMPARE(layer->mapToScene(QPointF(100 * zoom, 60 * zoom)), QPointF(150, 80));
    const QImage picture = layer->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(100, 60) * zoom);
    QCOMPARE(pixelsOf(picture, Qt::red), int(100 * 60 * zoom * zoom));
    QCOMPARE(layer->objectType(), int(ToolSelection::T_IMAGE));
}

void TestBFillImage::runsBelowASpanThatReachesTheEdge()
{
    // Black everywhere but a span on row 5 from the press to the right edge and two runs
    // under it on row 6: one reaching left of the press, one reaching the edge.
    Board board(QSize(20, 10), Qt::black);
    board.addRect(QRectF(10, 5, 10, 1), Qt::white);
    board.addRect(QRectF(8, 6, 4, 1), Qt::white);
    board.addRect(QRectF(17, 6, 3, 1), Qt::white);
    auto layer = newLayer(Qt::red);

    // The fill starts in columns 10 to 19 of row 5 and goes down into columns 8 to 11 and 17 to 19
    // of row 6, so the region runs from column 8 to 19.
    QVERIFY(layer->fill(QPointF(10, 5), &board.view, false));
    QCOMPARE(layer->fillRegion(), QRect(8, 5, 12, 2));
    const QImage picture = layer->pixmap().toImage();
    QCOMPARE(pixelsOf(picture, Qt::red), 10 + 4 + 3);
    // Picture positions count from the region's corner (8, 5): (0, 1) is view pixel (8, 6), and
    // (4, 1) is the black pixel (12, 6), which stays transparent.
    QCOMPARE(picture.pixelColor(0, 1), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(11, 1), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(4, 1).alpha(), 0);
}

void TestBFillImage::ownColourLeavesNoLayer()
{
    Board board(QSize(60, 40), Qt::white);
    board.addRect(QRectF(10, 10, 10, 10), Qt::black);
    auto layer = newLayer(Qt::white);
    // The press hits white and the fill colour is white too, so no pixel would change.
    QVERIFY(!layer->fill(QPointF(40, 30), &board.view, false));
    QVERIFY(markedForDeletion(*layer));
    QVERIFY(layer->pixmap().isNull());
    QCOMPARE(layer->contentRect(), QRectF());
}

void TestBFillImage::wholeView()
{
    Board board(QSize(80, 50), Qt::white);
    auto layer = newLayer(Qt::blue);
    QVERIFY(layer->fill(QPointF(33, 21), &board.view, true));
    QVERIFY(!markedForDeletion(*layer));
    QCOMPARE(layer->contentRect(), QRectF(0, 0, 80, 50));
    QCOMPARE(layer->mapToScene(QPointF(0, 0)), QPointF(0, 0));
    QCOMPARE(pixelsOf(layer->pixmap().toImage(), Qt::blue), 80 * 50);
}

void TestBFillImage::pressOnOrPastTheEdge()
{
    Board board(QSize(60, 40), Qt::white);
    board.addRect(QRectF(0, 0, 30, 40), Qt::black);
    // Rounding can put a press one pixel past the last one: it fills from the last one.
    auto edge = newLayer(Qt::green);
    // The last pixel is (59, 39), in the white half, which begins at column 30.
    QVERIFY(edge->fill(QPointF(60, 40), &board.view, false));
    QCOMPARE(edge->fillRegion(), QRect(30, 0, 30, 40));
    // Further out there is nothing to fill, and nothing outside the view is read.
    auto outside = newLayer(Qt::green);
    QVERIFY(!outside->fill(QPointF(200, 20), &board.view, false));
    QVERIFY(!outside->fill(QPointF(-5, 20), &board.view, false));
    QVERIFY(markedForDeletion(*outside));
}

void TestBFillImage::copyIsAPicture()
{
    Board board(QSize(40, 30), Qt::white);
    board.addRect(QRectF(0, 0, 10, 30), Qt::black);
    auto layer = newLayer(Qt::red);
    QVERIFY(layer->fill(QPointF(20, 10), &board.view, false));
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<BObject> copy(layer->clone());
    auto *picture = dynamic_cast<BFillImage *>(copy.get());
    QVERIFY(picture);
    QCOMPARE(picture->contentRect(), layer->contentRect());
    QCOMPARE(picture->pixmap().toImage(), layer->pixmap().toImage());
    QCOMPARE(picture->objectType(), int(ToolSelection::T_IMAGE));
}

TAVRIN_TEST_MAIN(TestBFillImage)
#include "tst_bfillimage.moc"
