/*
 * Checks how pen strokes are buffered while they are drawn and how they are painted once finished.
 * A new stroke takes a numbered slot with a front buffer from the shared StrokeCachePool, draws
 * into it, and on finishing gives the slot back and paints from a picture of its own, or straight
 * from its path when it is too long for one. The tests draw, release and render through the
 * fixture and then compare pixels, sizes and slot numbers. The pool is a single instance that
 * outlives each test, while the scene is made afresh and the registered view is reset around every
 * test.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"
#include "model/boardviewaccess.h"
#include "model/bpath.h"
#include "model/strokecachepool.h"
#include "strokefixture.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionGraphicsItem>

#include <memory>

using namespace StrokeFixture;

namespace {
// A board view with a zoom and a scene origin placed on the screen.
class FakeBoardView : public BoardViewAccess
{
public:
    double zoom() const override { return zoomFactor; }
    QPoint mapSceneToGlobal(const QPointF &scenePoint) const override
    {
        // The scaled point is rounded before the origin is added: with zoom 2 and origin (-5, 5),
        // scene point (10, 10) gives (20, 20) and then (15, 25).
        return (scenePoint * zoomFactor).toPoint() + origin;
    }
    // Only the pointer is noted; the object is neither deleted nor taken over.
    void removeSceneObject(BObject *object) override { removed.append(object); }
    void restoreObjectParent(BObject *) override { }

    double zoomFactor = 1.0;
    QPoint origin;
    QList<BObject *> removed;
};
} // namespace

class TestStrokeCache : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test slot, and runs the
    // test slots in the order they are declared here.
    void initTestCase();
    void init();
    void cleanup();

    // Runs first: the pool is empty at the start of the process.
    void liveStrokesShareSlots();
    void destroyedStrokeGivesSlotBack();
    void reusedSlotStartsClear();
    void strokeFromRecordDrawsItsPictureWhenPainted();
    void zoomChangeSparesLiveBuffers();
    void offsetFollowsTheView();
    void translucentStrokePaintsOnce();
    void hugeStrokeIsPaintedDirectly();
    void hugeCaptureIsPaintedDirectly();
    void partialRepaintMatchesFullPaint();
    void liveBoundsCoverTheStroke();
    void circleExtras();
    void inscribedCircleOfRightTriangle();
    void lineEndsAndFancyStamps();

private:
    // Made in init() and deleted in cleanup(), so an item added to it must not be owned by the
    // test as well.
    QGraphicsScene *m_scene = nullptr;
    FakeBoardView m_view;
};

void TestStrokeCache::initTestCase()
{
    // Whatever message handler is in place after the first Logger::instance() call is replaced by
    // the one the test framework had installed. QTest::ignoreMessage, used in
    // hugeCaptureIsPaintedDirectly(), depends on the framework's handler seeing the messages.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    Logger::instance();
    qInstallMessageHandler(testHandler);
}

void TestStrokeCache::init()
{
    // The fixed rect runs from x = -100 to 11900, so even the stroke of 10000 points lies inside
    // the scene.
    m_scene = new QGraphicsScene(QRectF(-100, -100, 12000, 1000));
    // Defaults for every test; a test that needs another width or colour calls useParams again
    // before it makes its stroke.
    useParams(4, Qt::black);
    Settings::instance()->usePenCache = true;
}

void TestStrokeCache::cleanup()
{
    // Deleting the scene deletes the strokes still in it, and a destroyed stroke gives its slot
    // back, so the next test finds those slots free even if this one stopped at a failed check.
    delete m_scene;
    // Without this, tests that expect buffers of full screen size would still see the zoom of an
    // earlier view.
    BoardViewAccess::setRegistered(nullptr);
    m_view.zoomFactor = 1.0;
    m_view.origin = QPoint();
}

void TestStrokeCache::liveStrokesShareSlots()
{
    // Holds only as long as no stroke has been made before in this process, as slots stay in the
    // pool after their strokes are gone.
    QCOMPARE(StrokeCachePool::instance()->slotCount(), 0);
    LogCapture log;
    auto *first = new BPath(ToolSelection::T_PEN_PEN);
    auto *second = new BPath(ToolSelection::T_PEN_PEN);
    // Both lines are logged before the strokes join the scene, so the slot is taken in the
    // constructor.
    QCOMPARE(log.lines.filter(QStringLiteral("Using global cache #")),
             QStringList({QStringLiteral("Using global cache #0"),
                          QStringLiteral("Using global cache #1")}));
    m_scene->addItem(first);
    m_scene->addItem(second);
    QCOMPARE(first->cacheSlot(), 0);
    QCOMPARE(second->cacheSlot(), 1);
    QVERIFY(first->frontBuffer() != second->frontBuffer());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No view is registered here, so the buffer has the plain screen size, with no zoom to shrink
    // it.
    QCOMPARE(first->frontBuffer()->size(), screen->size());

    draw(first, densePoints({QPointF(0, 0), QPointF(20, 0)}));
    draw(second, densePoints({QPointF(0, 10), QPointF(20, 10)}));
    release(*m_scene, first);
    release(*m_scene, second);
    QVERIFY(!StrokeCachePool::instance()->isInUse(0));

    auto *third = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(third);
    // Slots 0 and 1 are both free by now and the lower one is handed out; the count below stays at
    // 2 because a free slot is reused before the pool grows.
    QCOMPARE(third->cacheSlot(), 0);
    QCOMPARE(StrokeCachePool::instance()->slotCount(), 2);
}

void TestStrokeCache::destroyedStrokeGivesSlotBack()
{
    // Kept out of the scene and owned by the test, so that reset() decides exactly when the stroke
    // dies.
    auto drawing = std::make_unique<BPath>(ToolSelection::T_PEN_PEN);
    const int slot = drawing->cacheSlot();
    QVERIFY(StrokeCachePool::instance()->isInUse(slot));
    drawing.reset();
    QVERIFY(!StrokeCachePool::instance()->isInUse(slot));
    BPath next(ToolSelection::T_PEN_PEN);
    QCOMPARE(next.cacheSlot(), slot);

    // A stroke that gave its slot back and is destroyed later leaves the slot's new user alone.
    auto finished = std::make_unique<BPath>(ToolSelection::T_PEN_PEN);
    // Differs from the slot above, which next holds until the test ends. The number is read while
    // the stroke still owns the slot.
    const int finishedSlot = finished->cacheSlot();
    finished->finishDrawing();
    BPath user(ToolSelection::T_PEN_PEN);
    QCOMPARE(user.cacheSlot(), finishedSlot);
    // The slot now belongs to user. If the destructor freed it by number alone, two live strokes
    // could end up sharing one buffer.
    finished.reset();
    QVERIFY(StrokeCachePool::instance()->isInUse(finishedSlot));
}

void TestStrokeCache::reusedSlotStartsClear()
{
    useParams(6, Qt::black);
    auto *first = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(first);
    const int slot = first->cacheSlot();
    // Leaves ink at y = 10 in the slot's buffer, which the last stroke of this test must not
    // inherit.
    draw(first, densePoints({QPointF(10, 10), QPointF(60, 10)}));
    release(*m_scene, first);

    // A stroke from data takes the slot and gives it back without drawing.
    BPath fromData(ToolSelection::T_PEN_PEN);
    QCOMPARE(fromData.cacheSlot(), slot);
    // With this stroke in between, the slot's latest user has drawn nothing, so clearing must not
    // depend on whether that user drew.
    fromData.finishDrawing();

    auto *next = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(next);
    QCOMPARE(next->cacheSlot(), slot);
    draw(next, densePoints({QPointF(10, 40), QPointF(60, 40)}));
    const QImage front = next->frontBuffer()->toImage();
    // Point (30, 10) lies on the first stroke's line and (30, 40) on the new one: the old ink has
    // to be gone and the new ink present in the same buffer.
    QCOMPARE(qAlpha(front.pixel(30, 10)), 0);
    QVERIFY(qAlpha(front.pixel(30, 40)) > 0);
}

void TestStrokeCache::strokeFromRecordDrawsItsPictureWhenPainted()
{
    Settings::instance()->optimizeDrawingCache = true;
    useParams(6, QColor(0, 128, 0));
    BPath source(ToolSelection::T_PEN_PEN);
    // The stroke gets its points after it is finished, so its picture is built from the data and
    // not captured from a pool buffer.
    source.finishDrawing();
    source.setPoints({QPointF(20, 20), QPointF(80, 30), QPointF(90, 70)});
    const BProperties record = source.properties(1);
    // The reference that both loaded copies must match pixel for pixel.
    const QImage expected = source.strokePicture().toImage();

    // Loads as from a stored record: finish first to let go of the slot, then apply the
    // properties, then join the scene, which takes ownership.
    auto load = [&] {
        auto *loaded = new BPath(ToolSelection::T_PEN_PEN, source.objectId());
        loaded->finishDrawing();
        loaded->setProperties(record);
        m_scene->addItem(loaded);
        return loaded;
    };
    BPath *loaded = load();
    // Finished strokes paint from their own picture, not from a second copy in the item cache.
    QCOMPARE(loaded->cacheMode(), QGraphicsItem::NoCache);
    // Read before the picture is first asked for. The bounds must already equal the origin and
    // size that the picture turns out to have, since the scene relies on them to decide what to
    // paint.
    const QRectF bounds = loaded->boundingRect();
    QCOMPARE(loaded->strokePicture().toImage(), expected);
    QCOMPARE(bounds, QRectF(loaded->strokePictureOrigin(), loaded->strokePicture().size()));

    // A width set without a rebuild before the first paint leaves the picture as it was.
    BPath *widened = load();
    widened->setPenWidth(30);
    const QImage painted = render(*m_scene, QRect(0, 0, 120, 120));
    QCOMPARE(widened->strokePicture().toImage(), expected);
    // (50, 25) is the midpoint of the first segment, from (20, 20) to (80, 30).
    QCOMPARE(QColor(painted.pixel(50, 25)), QColor(0, 128, 0));
    QCOMPARE(qAlpha(painted.pixel(50, 5)), 0);
}

void TestStrokeCache::zoomChangeSparesLiveBuffers()
{
    BoardViewAccess::setRegistered(&m_view);
    auto *live = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(live);
    // The address is kept to show later that the live stroke's pixmap was not replaced when the
    // pool changed size.
    const QPixmap *liveBuffer = live->frontBuffer();
    const QSize liveSize = liveBuffer->size();
    draw(live, densePoints({QPointF(10, 10), QPointF(60, 10)}));

    // Changed while the first stroke is still being drawn, so the pool has to serve two buffer
    // sizes at once.
    m_view.zoomFactor = 2.0;
    auto *zoomed = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(zoomed);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // At zoom 2 the screen shows half as many scene points each way. The half is rounded up so
    // that an odd side is still covered: 801 pixels need 401.
    QCOMPARE(zoomed->frontBuffer()->size(),
             QSize((screen.width() + 1) / 2, (screen.height() + 1) / 2));

    // The stroke being drawn keeps drawing into its own, unchanged buffers.
    QCOMPARE(live->frontBuffer(), liveBuffer);
    QCOMPARE(live->frontBuffer()->size(), liveSize);
    // Ink added after the zoom change has to land in the old buffer and reach the finished
    // picture.
    draw(live, densePoints({QPointF(60, 10), QPointF(90, 10)}));
    release(*m_scene, live);
    QVERIFY(!live->strokePicture().isNull());
    const QImage picture = live->strokePicture().toImage();
    // The stroke is one level line from x = 10 to 90, so the middle of its picture must carry ink.
    QVERIFY(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) > 0);

    // Free slots are given the new size when the next stroke resizes the pool.
    release(*m_scene, zoomed);
    BPath after(ToolSelection::T_PEN_PEN);
    const QSize half((screen.width() + 1) / 2, (screen.height() + 1) / 2);
    QCOMPARE(after.frontBuffer()->size(), half);
    // Both earlier slots were released before the last stroke was made, so no slot is left with
    // the old size.
    for (int i = 0; i < StrokeCachePool::instance()->slotCount(); ++i)
        QCOMPARE(StrokeCachePool::instance()->frontBuffer(i)->size(), half);
}

void TestStrokeCache::offsetFollowsTheView()
{
    BoardViewAccess::setRegistered(&m_view);
    // Zoom and origin are set before the stroke is made, because the pool's offset is worked out
    // from the view.
    m_view.zoomFactor = 2.0;
    m_view.origin = QPoint(-5, 5);
    auto *pen = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(pen);
    // (-5 / 2, 5 / 2) with halves rounded upward.
    QCOMPARE(StrokeCachePool::instance()->offset(), QPoint(-2, 3));
    draw(pen, densePoints({QPointF(10, 10), QPointF(40, 10)}));
    // A buffer position is the scene point plus the offset, so scene point (25, 10) is found at
    // (23, 13).
    QVERIFY(qAlpha(pen->frontBuffer()->toImage().pixel(25 - 2, 10 + 3)) > 0);
    release(*m_scene, pen);
    // Once released, the stroke must be back at its scene position: the offset applies to the
    // buffer and may not shift the finished picture.
    const QImage painted = render(*m_scene, QRect(0, 0, 50, 20));
    QVERIFY(qAlpha(painted.pixel(25, 10)) > 0);
}

void TestStrokeCache::translucentStrokePaintsOnce()
{
    useParams(10, QColor(0, 0, 255, 128));
    auto *pen = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(pen);
    // Back and forth over the same line: the stroke covers (60, 50) three times.
    draw(pen, densePoints({QPointF(20, 50), QPointF(100, 50), QPointF(40, 50), QPointF(100, 50)}));
    release(*m_scene, pen);
    // The alpha of the colour becomes an opacity for the whole stroke, here 128 / 255 or about
    // 0.502, rather than being blended in with each piece drawn.
    QVERIFY(qAbs(pen->strokeOpacity() - 128 / 255.0) < 1e-9);

    // The reference: the same pen passing over its line once, 100 points further down.
    auto *single = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(single);
    draw(single, densePoints({QPointF(20, 150), QPointF(100, 150)}));
    release(*m_scene, single);

    const QImage painted = render(*m_scene, QRect(0, 0, 120, 200));
    const QRgb overlap = painted.pixel(60, 50);
    const QRgb once = painted.pixel(60, 150);
    // Three passes blended one over another would reach an alpha of about 223, and two about 192.
    // A value near 128 shows that the opacity was applied once to the finished shape.
    QVERIFY2(qAbs(qAlpha(overlap) - 128) <= 2, qPrintable(QString::number(qAlpha(overlap))));
    QCOMPARE(qAlpha(overlap), qAlpha(once));
    QCOMPARE(qBlue(overlap), 255);
}

void TestStrokeCache::hugeStrokeIsPaintedDirectly()
{
    useParams(6, QColor(200, 0, 0));
    auto *pen = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(pen);
    pen->finishDrawing();
    // Longer than MaxPictureSide, so no picture is kept and each paint strokes the path itself.
    pen->setPoints({QPointF(0, 100), QPointF(10000, 100)});
    QVERIFY(pen->paintsDirectly());
    QVERIFY(pen->strokePicture().isNull());
    QVERIFY(pen->boundingRect().right() >= 10000);
    const QImage far = render(*m_scene, QRect(9000, 90, 20, 20));
    // Pixel (10, 10) of this render is scene point (9010, 100), on the centre of the line and far
    // from its start.
    QCOMPARE(QColor(far.pixel(10, 10)), QColor(200, 0, 0));

    // Back to a normal size, it has a picture again.
    pen->setPoints({QPointF(0, 100), QPointF(100, 100)});
    QVERIFY(!pen->paintsDirectly());
    QVERIFY(!pen->strokePicture().isNull());
    QVERIFY(pen->strokePicture().width() <= BPath::MaxPictureSide);

    useParams(8, Qt::black);
    // The paint brush is another tool kind and has to fall back to direct painting in the same
    // way. The pixel checked is scene point (8510, 300).
    auto *brush = new BPath(ToolSelection::T_PEN_PAINT_BRUSH);
    m_scene->addItem(brush);
    brush->finishDrawing();
    brush->setPoints({QPointF(0, 300), QPointF(9000, 300)});
    QVERIFY(brush->paintsDirectly());
    QVERIFY(qAlpha(render(*m_scene, QRect(8500, 290, 20, 20)).pixel(10, 10)) > 0);
}

void TestStrokeCache::hugeCaptureIsPaintedDirectly()
{
    // Drawn live across more than the largest picture side, mostly beyond the screen.
    useParams(6, QColor(0, 150, 0));
    auto *pen = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(pen);
    draw(pen, {QPointF(0, 50), QPointF(4000, 50), QPointF(8500, 50), QPointF(8600, 50)});
    // The warning is expected from the release below and has to be announced first; the test also
    // fails if it never comes.
    QTest::ignoreMessage(QtWarningMsg, "Warning: cache sanity check failed.");
    release(*m_scene, pen);
    // Although most of the line lay outside the buffer, the stroke counts as complete, because
    // painting from the path needs no captured pixels.
    QVERIFY(pen->pictureComplete());
    QVERIFY(pen->paintsDirectly());
    QVERIFY(!StrokeCachePool::instance()->isInUse(pen->cacheSlot()));
    // Scene point (6010, 50), on the segment from x = 4000 to 8500.
    QCOMPARE(QColor(render(*m_scene, QRect(6000, 40, 20, 20)).pixel(10, 10)), QColor(0, 150, 0));
}

void TestStrokeCache::partialRepaintMatchesFullPaint()
{
    // A translucent highlighter crossing itself: a repaint of a small area strokes only the
    // segments near it, and must give the same pixels there as painting the whole line.
    useParams(16, QColor(255, 200, 0, 77));
    BPath highlighter(ToolSelection::T_PEN_HIGHTLIGHTER);
    draw(&highlighter,
         densePoints({QPointF(10, 50), QPointF(190, 50), QPointF(100, 10), QPointF(100, 190)}));
    highlighter.finishDrawing();

    // 30 by 30 points centred on (100, 50), where the vertical stretch crosses the horizontal one.
    const QRectF area(85, 35, 30, 30);
    // The clip is the same for both images and only exposedRect differs, which is what the stroke
    // goes by when it picks the segments to paint.
    auto paintArea = [&](const QRectF &exposed) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        // An opaque white ground makes any difference in blending show up as a different colour.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(area);
        QStyleOptionGraphicsItem option;
        option.exposedRect = exposed;
        highlighter.paint(&painter, &option);
        painter.end();
        return image;
    };
    const QImage partial = paintArea(area);
    const QImage full = paintArea(QRectF(0, 0, 200, 200));
    // Only the repainted area counts: the full paint replaces the clip with its own area.
    const QRect inside = area.toRect();
    QCOMPARE(partial.copy(inside), full.copy(inside));
    // Two blank images would also be equal, so this makes sure the crossing was painted at all.
    QVERIFY(partial.pixel(100, 50) != qRgb(255, 255, 255));
}

// Neither stroke is finished, so this covers the bounds kept up while drawing. If they were too
// small, the scene would leave parts of the growing line unpainted.
void TestStrokeCache::liveBoundsCoverTheStroke()
{
    useParams(10, Qt::black);
    BPath pen(ToolSelection::T_PEN_PEN);
    BPath highlighter(ToolSelection::T_PEN_HIGHTLIGHTER);
    // The line turns back past its start to x = -200, so the bounds have to grow to the left as
    // well as to the right and down.
    const QVector<QPointF> points
            = densePoints({QPointF(0, 0), QPointF(300, 40), QPointF(-200, 400)});
    draw(&pen, points);
    draw(&highlighter, points);
    for (BPath *path : {&pen, &highlighter}) {
        // A pen of width 10 reaches 5 points beyond its path on each side.
        const QRectF stroked = path->path().controlPointRect().adjusted(-5, -5, 5, 5);
        QVERIFY(path->boundingRect().contains(stroked));
    }
}

void TestStrokeCache::circleExtras()
{
    useParams(4, QColor(Qt::red));
    auto *circle = new BPath(ToolSelection::T_SHAPE_CIRCLE);
    m_scene->addItem(circle);
    circle->makeCircle(QRectF(0, 0, 100, 100));
    circle->finishDrawing();
    QImage plain = render(*m_scene, QRect(0, 0, 110, 110));
    // The circle is not filled, so its centre is empty until the extras are switched on.
    QCOMPARE(qAlpha(plain.pixel(50, 50)), 0);
    circle->setCircleShowCenter(true);
    circle->setCircleShowRadius(true);
    const QImage shown = render(*m_scene, QRect(0, 0, 110, 110));
    QCOMPARE(QColor(shown.pixel(50, 50)), QColor(Qt::red));
    // (80, 50) and (50, 80) are both 30 points from the centre. Only the first is inked, because
    // the radius is a single line running to the right.
    QCOMPARE(QColor(shown.pixel(80, 50)), QColor(Qt::red));
    QCOMPARE(qAlpha(shown.pixel(50, 80)), 0);
}

void TestStrokeCache::inscribedCircleOfRightTriangle()
{
    useParams(2, QColor(Qt::blue));
    auto *triangle = new BPath(ToolSelection::T_SHAPE_RIGHT_TRIANGLE);
    m_scene->addItem(triangle);
    // Legs 30 and 40: inradius (30 + 40 - 50) / 2 = 10, centre (10, 30) from the right angle.
    triangle->makeRightTriangle(QRectF(0, 0, 40, 30), true, false);
    triangle->finishDrawing();
    triangle->setTriangleShowInscribedCircle(true);
    const QImage painted = render(*m_scene, QRect(0, 0, 50, 40));
    // Drawn for the unmirrored triangle, whatever the outline's mirroring.
    QVERIFY(qAlpha(painted.pixel(10, 11)) > 0);
    QVERIFY(qAlpha(painted.pixel(19, 20)) > 0);
    QCOMPARE(qAlpha(painted.pixel(6, 20)), 0);
}

void TestStrokeCache::lineEndsAndFancyStamps()
{
    useParams(1, QColor(Qt::black));
    auto *line = new BPath(ToolSelection::T_LINE_LINE);
    m_scene->addItem(line);
    // A rect without height gives a level line from (10, 50) to (90, 50).
    line->makeLine(QRectF(10, 50, 80, 0));
    line->finishDrawing();
    QPainterPath square;
    square.addRect(-5, -5, 10, 10);
    line->setLineEnd(2, square);
    // The end shape reaches 5 beyond x = 90 and its outline adds a little more. Bounds that
    // ignored it would cut the shape off.
    QVERIFY(line->boundingRect().right() > 90 + 5);
    const QImage painted = render(*m_scene, QRect(0, 0, 100, 100));
    // The square at the right end spans (85, 45) to (95, 55), so (94, 54) is inside its corner and
    // clear of the thin line. The left end was given no shape and stays bare.
    QVERIFY(qAlpha(painted.pixel(94, 54)) > 0);
    QCOMPARE(qAlpha(painted.pixel(10, 54)), 0);

    auto *fancy = new BPath(ToolSelection::T_PEN_FANCY);
    m_scene->addItem(fancy);
    fancy->finishDrawing();
    fancy->setPoints({QPointF(0, 200), QPointF(60, 200)});
    fancy->addTextureStamp(TextureStamp(solidPicture(Qt::green, 5)));
    const QImage stamped = render(*m_scene, QRect(0, 190, 70, 20));
    // Scene point (30, 200), halfway along the path.
    QCOMPARE(QColor(stamped.pixel(30, 10)), QColor(Qt::green));

    // A stamp on a path without length is drawn once.
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath dot;
    // A lone moveTo gives a path of length 0, so spacing stamps by length would yield none.
    dot.moveTo(10, 10);
    BPath::stampAlongPath(solidPicture(Qt::red, 3), dot, &painter);
    painter.end();
    QVERIFY(qAlpha(image.pixel(10, 10)) > 0);
}

// The test class declares Q_OBJECT in a .cpp file, so its moc output has to be included at the
// end, after the class.
TAVRIN_TEST_MAIN(TestStrokeCache)
#include "tst_strokecache.moc"
