/*
 * Checks BPath strokes and shapes by building them as a pointer would and then inspecting outline,
 * pens, buffers, stroke picture, records and signals. A test sets the tool parameters with
 * useParams(), constructs a path, which picks them up at that moment, feeds it with draw() or
 * segment(), and may end the stroke with release() before it looks at the result. Strokes filled
 * from points, paths or records go through finishDrawing() first in nearly every test. The
 * Settings singleton and the default locale are shared by all tests, so init() and cleanup() put
 * back what a test may change.
 */
#include "base/datastreamcodec.h"
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"
#include "records/recordcodec.h"
#include "model/bpath.h"
#include "strokefixture.h"

#include <QGraphicsScene>
#include <QLocale>
#include <QPainterPathStroker>
#include <QSignalSpy>

using namespace StrokeFixture;

namespace {
// Every key of a complete record, with the clock left out.
BProperties fullRecord(BPath *path)
{
    // Clearing the tracked state first makes properties() report unchanged keys as well; without
    // it a second call would hold just the differences, and two records could not be compared key
    // by key. The call also changes the state of the path passed in.
    path->clearTrackedProperties();
    BProperties record = path->properties(1);
    // The time of the call would differ between two otherwise equal records.
    record.remove(QStringLiteral("timestamp"));
    return record;
}

// Widest run of painted pixels in a column of the image.
int paintedHeight(const QImage &image, int x)
{
    // -1 marks that no painted row was found yet, since 0 is a valid row. The result spans from
    // the first to the last painted row, gaps included: rows 4 and 9 painted give 9 - 4 + 1 = 6,
    // whatever lies between, and an empty column gives 0.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) > 0) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QImage pictureOf(const BPath &path)
{
    return path.strokePicture().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() before and cleanup()
// after each data row. Paths added to m_scene are created with new and belong to the scene; those
// on the stack are never added to it.
class TestBPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by name, so a slot and its _data slot must be renamed
    // together.
    void tapLeavesDot_data();
    void tapLeavesDot();
    void penKeepsEverySample();
    void penWithoutCacheNeverTouchesBuffers();
    void cachedPenDrawsIntoItsBuffers();
    void highlighterKeepsPlainPolyline();
    void laserRoundsItsPen();
    void lassoStampsOnceTailIsLongEnough();
    void paintBrushStampsAlongStroke();
    void chineseBrushTapers();
    void chineseBrushEndWidth_data();
    void chineseBrushEndWidth();
    void brushTipOfSizeZero();
    void shortMagicStrokeShowsOneStamp();
    void textureStrokeIsBandAroundCentreLine();
    void moveEventsReachTheToolStep();

    void constructionTakesToolParameters();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void chineseBrushEndWidthRecord();
    void penInksReplaceOnRead();
    void damagedPenInksEndReading_data();
    void damagedPenInksEndReading();
    void partialRecordKeepsShapeFlags();
    void settingSamePathRebuildsNothing();
    void copyLeavesStampsAndLineEnds();
    void tipsAndPatternsFollowTheirStroke();
    void lassoReleaseEmitsArea();
    void freeShapeReleaseAsksForRecognition();
    void hitTest();

private:
    QGraphicsScene *m_scene = nullptr;
    // Default locale as it was before the current test; cleanup() sets it again, as
    // recordRoundTrip() switches to a decimal comma.
    QLocale m_locale;
};

void TestBPath::initTestCase()
{
    // The logger takes over the message handler when it is first used; the test framework's
    // handler must stay in front so that expected log lines can be checked.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    Logger::instance();
    // The logger now exists, so its later use does not take the handler again. Tests that call
    // QTest::ignoreMessage() depend on this: if the expected line went to another handler, Qt Test
    // would report it as not received.
    qInstallMessageHandler(testHandler);
}

void TestBPath::init()
{
    // With an explicit rectangle, here -500 to 2500 on both axes, the scene rectangle does not
    // grow with the items added.
    m_scene = new QGraphicsScene(QRectF(-500, -500, 3000, 3000));
    m_locale = QLocale();
    // Set before a test constructs a path, because whether a stroke uses the cache is already
    // settled when its constructor returns.
    Settings::instance()->usePenCache = true;
    useParams(4, Qt::black);
}

void TestBPath::cleanup()
{
    // Deletes the items still in the scene too, so a test must not delete a path it has added.
    delete m_scene;
    m_scene = nullptr;
    QLocale::setDefault(m_locale);
    // Qt Test calls cleanup() after a failed check as well, so a test that turns the cache off
    // cannot affect the next one.
    Settings::instance()->usePenCache = true;
}

void TestBPath::tapLeavesDot_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("second");
    // Pens and brushes draw the dot one unit up and left of the tap, (50, 60) to (49, 59); the
    // lasso goes the other way, to (51, 61).
    const QPointF upLeft(49, 59);
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << upLeft;
    QTest::newRow("highlighter") << int(ToolSelection::T_PEN_HIGHTLIGHTER) << upLeft;
    QTest::newRow("laser") << int(ToolSelection::T_PEN_LASER) << upLeft;
    QTest::newRow("paint brush") << int(ToolSelection::T_PEN_PAINT_BRUSH) << upLeft;
    QTest::newRow("chinese brush") << int(ToolSelection::T_PEN_CHINESE_BRUSH) << upLeft;
    QTest::newRow("lasso") << int(ToolSelection::T_SELECTION) << QPointF(51, 61);
}

void TestBPath::tapLeavesDot()
{
    QFETCH(int, type);
    QFETCH(QPointF, second);
    BPath path(static_cast<ToolSelection::Tools>(type));
    // Null points with an empty rectangle stand for the press itself, before any move. The outline
    // must then be one move-to and one line-to, hence two elements.
    segment(&path, QRectF(50, 60, 0, 0), QPointF(), QPointF());
    QCOMPARE(path.path().elementCount(), 2);
    QCOMPARE(QPointF(path.path().elementAt(0)), QPointF(50, 60));
    QCOMPARE(QPointF(path.path().elementAt(1)), second);
}

void TestBPath::penKeepsEverySample()
{
    BPath path(ToolSelection::T_PEN_PEN);
    // A quick "W": every turning point is a sample of its own.
    const QVector<QPointF> samples{QPointF(0, 0), QPointF(10, 40), QPointF(20, 0), QPointF(30, 40),
                                 QPointF(40, 0)};
    draw(&path, samples);
    // The dot (0,0) -> (-1,-1), then each sample as the pointer gave it.
    QCOMPARE(path.path().elementCount(), samples.size() + 1);
    QCOMPARE(QPointF(path.path().elementAt(1)), QPointF(-1, -1));
    // Sample 0 is the start of the dot, so the loop begins at 1 and sample i sits at element i +
    // 1: (10, 40) is element 2. Fitting curves through the samples would change both the count and
    // these positions.
    for (int i = 1; i < samples.size(); ++i)
        QCOMPARE(QPointF(path.path().elementAt(i + 1)), samples.at(i));
}

void TestBPath::penWithoutCacheNeverTouchesBuffers()
{
    // Must come before the construction below. With the setting off the pen has slot -1 and no
    // front buffer, and even a drawn stroke leaves its picture null.
    Settings::instance()->usePenCache = false;
    BPath path(ToolSelection::T_PEN_PEN);
    QVERIFY(!path.usesCache());
    QCOMPARE(path.cacheSlot(), -1);
    QVERIFY(!path.frontBuffer());
    draw(&path, densePoints({QPointF(0, 0), QPointF(40, 0)}));
    QVERIFY(path.strokePicture().isNull());

    useParams(4, Qt::black, QColor(), QPixmap(), false);
    BPath temporary(ToolSelection::T_PEN_PAINT_BRUSH);
    QVERIFY(!temporary.usesCache());
    QCOMPARE(temporary.cacheSlot(), -1);

    BPath dotted(ToolSelection::T_PEN_DOTTED);
    QVERIFY(!dotted.usesCache());
}

void TestBPath::cachedPenDrawsIntoItsBuffers()
{
    useParams(6, QColor(200, 0, 0));
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    m_scene->addItem(path);
    QVERIFY(path->usesCache());
    QVERIFY(path->frontBuffer());
    draw(path, densePoints({QPointF(100, 100), QPointF(200, 100)}));
    const QImage front = path->frontBuffer()->toImage();
    // Nothing is registered, so the buffers are addressed in scene coordinates.
    QVERIFY(qAlpha(front.pixel(150, 100)) > 0);
    // A pen of width 6 along y = 100 reaches about 3 units to each side, so row 120 must stay
    // transparent.
    QCOMPARE(qAlpha(front.pixel(150, 120)), 0);

    // Ending the stroke swaps the way it is shown: the front buffer goes and the finished stroke
    // picture takes its place, which the rendering below then relies on.
    release(*m_scene, path);
    QVERIFY(path->pictureComplete());
    QVERIFY(!path->frontBuffer());
    QVERIFY(!path->strokePicture().isNull());
    const QImage painted = render(*m_scene, QRect(90, 90, 120, 20));
    // The rendered area starts at (90, 90), so pixel (60, 10) is scene point (150, 100) on the
    // stroke, and (60, 1) is (150, 91), nine units above it and outside the pen.
    QCOMPARE(QColor(painted.pixel(60, 10)), QColor(200, 0, 0));
    QCOMPARE(qAlpha(painted.pixel(60, 1)), 0);
}

void TestBPath::highlighterKeepsPlainPolyline()
{
    BPath path(ToolSelection::T_PEN_HIGHTLIGHTER);
    QVERIFY(!path.usesCache());
    draw(&path, {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    // Two elements for the dot and one for each later sample: 2 + 2 = 4. The corner at (10, 0)
    // stays a plain point.
    QCOMPARE(path.path().elementCount(), 4);
    QCOMPARE(QPointF(path.path().elementAt(2)), QPointF(10, 0));
}

void TestBPath::laserRoundsItsPen()
{
    BPath path(ToolSelection::T_PEN_LASER);
    // Starts from the opposite join and cap, so the round ones found afterwards must come from
    // drawing and not from the constructor.
    path.setPenJoinStyle(Qt::MiterJoin);
    path.setPenCapStyle(Qt::FlatCap);
    draw(&path, {QPointF(0, 0), QPointF(10, 0)});
    QCOMPARE(path.pen().joinStyle(), Qt::RoundJoin);
    QCOMPARE(path.pen().capStyle(), Qt::RoundCap);
}

void TestBPath::lassoStampsOnceTailIsLongEnough()
{
    BPath lasso(ToolSelection::T_SELECTION);
    const int stampWidth = lasso.stampPixmap().width();
    // The next but one segment is one unit long and has to be shorter than a stamp, otherwise the
    // check that nothing is stamped yet would mean nothing.
    QVERIFY(stampWidth > 2);
    // The lasso has its own width of 100, not the 4 that init() asks for.
    QCOMPARE(lasso.penWidth(), 100.0);
    segment(&lasso, QRectF(10, 10, 0, 0), QPointF(), QPointF());
    // Shorter than a stamp: the tail keeps growing and the outline is still the dot.
    segment(&lasso, QRectF(10, 10, 0, 0), QPointF(10, 10), QPointF(11, 10));
    QCOMPARE(lasso.path().elementCount(), 2);
    // Adds a whole stamp width to the unit already waiting in the tail, so the tail is now long
    // enough: the outline grows past the dot and paint appears at the far end.
    segment(&lasso, QRectF(10, 10, 0, 0), QPointF(11, 10), QPointF(11 + stampWidth, 10));
    QVERIFY(lasso.path().elementCount() > 2);
    const QImage front = lasso.frontBuffer()->toImage();
    QVERIFY(qAlpha(front.pixel(11 + stampWidth, 10)) > 0);
}

void TestBPath::paintBrushStampsAlongStroke()
{
    useParams(10, QColor(0, 0, 200));
    auto *brush = new BPath(ToolSelection::T_PEN_PAINT_BRUSH);
    m_scene->addItem(brush);
    draw(brush, densePoints({QPointF(100, 100), QPointF(160, 100)}));
    release(*m_scene, brush);
    QVERIFY(brush->pictureComplete());
    const QImage painted = render(*m_scene, QRect(90, 90, 80, 20));
    // With the area starting at (90, 90), pixel (40, 10) is (130, 100) on the centre line and (40,
    // 0) is (130, 90), ten units away where the brush of width 10 reaches about five.
    QVERIFY(qAlpha(painted.pixel(40, 10)) > 0);
    QCOMPARE(qBlue(painted.pixel(40, 10)), 200);
    QCOMPARE(qAlpha(painted.pixel(40, 0)), 0);
}

void TestBPath::chineseBrushTapers()
{
    useParams(12, Qt::black);
    auto *brush = new BPath(ToolSelection::T_PEN_CHINESE_BRUSH);
    m_scene->addItem(brush);
    brush->setTaperWidth(1);
    draw(brush, densePoints({QPointF(0, 0), QPointF(150, 0)}));
    release(*m_scene, brush);
    QVERIFY(brush->pictureComplete());
    // The slot is still held after the release although the front buffer is gone, so the slot
    // number does not tell whether a buffer can be read.
    QCOMPARE(brush->cacheSlot() >= 0, true);
    QVERIFY(!brush->frontBuffer());
    const QImage picture = pictureOf(*brush);
    // The picture starts left of the item's x = 0, so the negated origin is the column of x = 0.
    // With an origin of -8, x = 10 would be column 18 and x = 140 column 148.
    const int origin = -brush->strokePictureOrigin().x();
    const int nearStart = paintedHeight(picture, origin + 10);
    const int nearEnd = paintedHeight(picture, origin + 140);
    // The stroke runs from width 12 down to a taper of 1 over 150 units; a margin of more than 4
    // rows keeps soft edges from deciding the result.
    QVERIFY2(nearStart > nearEnd + 4,
             qPrintable(QStringLiteral("%1 vs %2").arg(nearStart).arg(nearEnd)));
}

void TestBPath::chineseBrushEndWidth_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("endWidth");
    // Both rows use a brush of width 10. The end width depends on the length: 100 units barely
    // taper, to 9, while 250 units run down to 1.
    QTest::newRow("short stroke") << 100.0 << 9.0;
    QTest::newRow("long stroke") << 250.0 << 1.0;
}

void TestBPath::chineseBrushEndWidth()
{
    QFETCH(double, length);
    QFETCH(double, endWidth);
    useParams(10, Qt::black);
    BPath brush(ToolSelection::T_PEN_CHINESE_BRUSH);
    // Finished before the points are set, so the end width comes from the whole outline given at
    // once and not from single moves.
    brush.finishDrawing();
    brush.setPoints({QPointF(0, 0), QPointF(length, 0)});
    QVERIFY(qAbs(brush.taperWidth() - endWidth) < 1e-9);
}

void TestBPath::brushTipOfSizeZero()
{
    BPath brush(ToolSelection::T_PEN_PAINT_BRUSH);
    // A pixmap's cache key changes when its content is altered or replaced, so an equal key shows
    // that size 0 left the old tip in place.
    const qint64 before = brush.pattern().cacheKey();
    QTest::ignoreMessage(QtDebugMsg, "Error creating paint brush with size of 0.");
    brush.makeBrushTip(0, 0.3, -45);
    QCOMPARE(brush.pattern().cacheKey(), before);
}

void TestBPath::shortMagicStrokeShowsOneStamp()
{
    useParams(100, Qt::black, QColor(), solidPicture(Qt::green, 10));
    auto *magic = new BPath(ToolSelection::T_PEN_MAGIC);
    m_scene->addItem(magic);
    // The stroke moves by one unit, far less than the 10 unit stamp. The stamp around (40, 40)
    // covers about 35 to 45, which is 5 to 15 in the rendered image, so pixel (17, 17) lies
    // outside.
    draw(magic, {QPointF(40, 40), QPointF(41, 40)});
    release(*m_scene, magic);
    QVERIFY(magic->pictureComplete());
    const QImage painted = render(*m_scene, QRect(30, 30, 20, 20));
    // One 10 x 10 stamp centred on the top-left of the tap, nothing beyond it.
    QCOMPARE(QColor(painted.pixel(10, 10)), QColor(Qt::green));
    QCOMPARE(qAlpha(painted.pixel(17, 17)), 0);

    // Rebuilt from the outline, a stroke too short for one stamp still shows one at its corner.
    magic->setPoints({QPointF(40, 40), QPointF(42, 40)});
    const QImage rebuilt = render(*m_scene, QRect(30, 30, 20, 20));
    QCOMPARE(QColor(rebuilt.pixel(10, 10)), QColor(Qt::green));
}

void TestBPath::textureStrokeIsBandAroundCentreLine()
{
    useParams(10, Qt::black, QColor(), solidPicture(Qt::red, 4));
    BPath texture(ToolSelection::T_PEN_TEXTURE);
    draw(&texture, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    // The band reaches 5 units to each side of the line, 10 in all; 9.9 leaves room for rounding.
    QVERIFY(texture.path().boundingRect().height() >= 9.9);
    // Built a move at a time, the band is the stroke of the whole centre line.
    QPainterPathStroker stroker;
    stroker.setWidth(10);
    QCOMPARE(texture.path(), stroker.createStroke(texture.texturedLine()));
    QVERIFY(qAlpha(texture.frontBuffer()->toImage().pixel(25, 3)) > 0);
    // A texture stroke has two outlines: path() is the filled band, while currentPath() gives the
    // centre line.
    QCOMPARE(texture.currentPath(), texture.texturedLine());
    QCOMPARE(texture.brush().style(), Qt::TexturePattern);

    BPath loaded(ToolSelection::T_PEN_TEXTURE);
    loaded.finishDrawing();
    QPainterPath centre;
    centre.moveTo(0, 0);
    centre.lineTo(30, 0);
    // On a finished texture stroke setPath() takes the centre line, not the band, and builds the
    // picture from it. Passing the result of path() back in would therefore treat the band as a
    // centre line.
    loaded.setPath(centre);
    QCOMPARE(loaded.texturedLine(), centre);
    QVERIFY(!loaded.strokePicture().isNull());
}

void TestBPath::moveEventsReachTheToolStep()
{
    auto *line = new BPath(ToolSelection::T_LINE_LINE);
    m_scene->addItem(line);
    QTest::ignoreMessage(QtDebugMsg, "Unknown shape object type");
    auto *eraser = new BPath(ToolSelection::T_ERASER_LINE);
    m_scene->addItem(eraser);
    sendMouse(*m_scene, eraser, QEvent::GraphicsSceneMouseMove, QPointF(5, 5));

    // A new shape starts out marked for deletion, and a move sent to another item leaves that
    // mark. Its own first move clears it, so a shape that was pressed but never dragged can be
    // told apart.
    QVERIFY(line->data(ToolSelection::ID_TODELETE).toBool());
    sendMouse(*m_scene, line, QEvent::GraphicsSceneMouseMove, QPointF(30, 40), QPointF(20, 20));
    QVERIFY(!line->data(ToolSelection::ID_TODELETE).toBool());
    QCOMPARE(line->path().elementCount(), 2);
    QCOMPARE(QPointF(line->path().elementAt(1)), QPointF(30, 40));

    auto *pen = new BPath(ToolSelection::T_PEN_HIGHTLIGHTER);
    m_scene->addItem(pen);
    // Puts the two elements of the dot in place, so the move event that follows must add exactly
    // one more.
    pen->addHighlighterSegment(QRectF(5, 5, 0, 0), QPointF(), QPointF());
    sendMouse(*m_scene, pen, QEvent::GraphicsSceneMouseMove, QPointF(30, 40), QPointF(5, 5));
    QCOMPARE(pen->path().elementCount(), 3);
}

void TestBPath::constructionTakesToolParameters()
{
    // Width 0 takes the pen-tool table's row.
    useParams(0, Qt::red);
    BPath highlighter(ToolSelection::T_PEN_HIGHTLIGHTER);
    // The expected values are read from the table itself, so a change of the default highlighter
    // does not break the test.
    const PenToolSettings &row
            = Settings::instance()->penToolSettings(ToolSelection::T_PEN_HIGHTLIGHTER);
    QCOMPARE(highlighter.pen().width(), row.pen.width());
    QCOMPARE(highlighter.pen().color(), row.pen.color());

    // A cached stroke draws opaque and keeps the chosen alpha for painting.
    useParams(5, QColor(10, 20, 30, 128), QColor(1, 2, 3, 64));
    BPath pen(ToolSelection::T_PEN_PEN);
    QCOMPARE(pen.pen().color(), QColor(10, 20, 30));
    QCOMPARE(pen.pen().joinStyle(), Qt::RoundJoin);
    QCOMPARE(pen.brush().color(), QColor(1, 2, 3));
    // The opacity follows the brush colour's alpha when one is given: 64 / 255 is about 0.25,
    // where the pen's 128 would give about 0.5.
    QVERIFY(qAbs(pen.strokeOpacity() - 64 / 255.0) < 1e-6);

    useParams(5, QColor(10, 20, 30, 128));
    BPath rectangle(ToolSelection::T_SHAPE_RECTANGLE);
    // Without a cache the alpha stays in the pen colour, and a rectangle keeps sharp corners where
    // the pen stroke above has round joins.
    QCOMPARE(rectangle.pen().color().alpha(), 128);
    QCOMPARE(rectangle.pen().joinStyle(), Qt::MiterJoin);
    QVERIFY(rectangle.data(ToolSelection::ID_TODELETE).toBool());

    // An invalid colour means no outline: the requested width of 5 is dropped to 0 and the colour
    // becomes fully transparent.
    useParams(5, QColor());
    BPath invisible(ToolSelection::T_SHAPE_RECTANGLE);
    QCOMPARE(invisible.pen().width(), 0);
    QCOMPARE(invisible.pen().color().alpha(), 0);

    useParams(3, Qt::black, QColor(), QPixmap(), true, int(Qt::DashLine));
    BPath dashed(ToolSelection::T_LINE_LINE);
    QCOMPARE(dashed.pen().style(), Qt::DashLine);
}

void TestBPath::recordRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("decimalComma");
    const QList<QPair<const char *, int>> types{
            {"pen", ToolSelection::T_PEN_PEN},
            {"dotted", ToolSelection::T_PEN_DOTTED},
            {"highlighter", ToolSelection::T_PEN_HIGHTLIGHTER},
            {"paint brush", ToolSelection::T_PEN_PAINT_BRUSH},
            {"chinese brush", ToolSelection::T_PEN_CHINESE_BRUSH},
            {"magic", ToolSelection::T_PEN_MAGIC},
            {"texture", ToolSelection::T_PEN_TEXTURE},
            {"fancy", ToolSelection::T_PEN_FANCY},
            {"circle", ToolSelection::T_SHAPE_CIRCLE},
            {"wave", ToolSelection::T_LINE_WAVE}};
    for (const auto &type : types) {
        QTest::newRow(type.first) << type.second << false;
        // newRow() copies its tag, so the temporary text made by qPrintable() may end with this
        // statement.
        QTest::newRow(
                qPrintable(QStringLiteral("%1, decimal comma").arg(QLatin1String(type.first))))
                << type.second << true;
    }
}

void TestBPath::recordRoundTrip()
{
    QFETCH(int, type);
    QFETCH(bool, decimalComma);
    // Switched before the source is built or any number is written. If records followed the
    // locale, zValue would read 3,25 here instead of 3.25.
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    useParams(7, QColor(20, 40, 60, 153), QColor(), solidPicture(Qt::magenta, 6));

    auto *source = new BPath(static_cast<ToolSelection::Tools>(type));
    m_scene->addItem(source);
    source->setPageId(QStringLiteral("page.abcd"));
    // 3.25, 1.5 and -2.25 are exact in binary, so comparing them as text is not disturbed by
    // rounding.
    source->setZValue(3.25);
    source->setTransform(QTransform::fromTranslate(1.5, -2.25));
    // Pen types get their outline from moves and a release; shapes are given a rectangle and must
    // be finished by hand.
    if (source->objectTypeGroup() == ToolSelection::T_PEN) {
        draw(source, densePoints({QPointF(10, 10), QPointF(80, 30), QPointF(40, 90)}));
        release(*m_scene, source);
    } else {
        source->makeShapeOutline(QRectF(10.5, 20.25, 120, 60));
        source->finishDrawing();
        source->setCircleShowCenter(true);
    }
    source->recordCreationTime();
    // One stamp with a pen and one with a picture, so the record carries both kinds of pen ink.
    source->addTextureStamp(TextureStamp(QPen(Qt::blue, 3)));
    source->addTextureStamp(TextureStamp(solidPicture(Qt::yellow, 3)));
    source->setAnimationEraserParent(QStringLiteral("cut0001"));
    const BProperties record = fullRecord(source);
    QCOMPARE(record.value(QStringLiteral("zValue")), QStringLiteral("3.25"));
    QVERIFY(!record.value(QStringLiteral("lastWidth")).contains(QLatin1Char(',')));

    // The copy takes over the source's id, because the id is among the keys compared below.
    auto *copy = new BPath(static_cast<ToolSelection::Tools>(type), source->objectId());
    m_scene->addItem(copy);
    copy->finishDrawing();
    copy->setProperties(record);
    const BProperties again = fullRecord(copy);
    // Comparing key by key names the one that differs. It does not notice extra keys in the second
    // record, which is what the size check after it is for.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(again.size(), record.size());
    QCOMPARE(copy->penInks().size(), 2);
    QCOMPARE(copy->zValue(), 3.25);
}

void TestBPath::chineseBrushEndWidthRecord()
{
    BPath brush(ToolSelection::T_PEN_CHINESE_BRUSH);
    // Asking for the record changes what the next one says: -1 first, then 0 from the same brush.
    // The order of these two lines matters, and another call to properties() before them would
    // break the first.
    QCOMPARE(brush.properties().value(QStringLiteral("endStrokeWidth")), QStringLiteral("-1"));
    QCOMPARE(brush.properties().value(QStringLiteral("endStrokeWidth")), QStringLiteral("0"));
    QVERIFY(!BPath(ToolSelection::T_PEN_PEN)
                     .properties()
                     .contains(QStringLiteral("endStrokeWidth")));
}

void TestBPath::penInksReplaceOnRead()
{
    BPath fancy(ToolSelection::T_PEN_FANCY);
    fancy.addTextureStamp(TextureStamp(QPen(Qt::red, 2)));
    fancy.addTextureStamp(TextureStamp(solidPicture(Qt::blue, 4)));
    const QString inks = fancy.properties().value(QStringLiteral("penInks"));
    QVERIFY(inks.startsWith(QLatin1String("PEN")));

    BPath loaded(ToolSelection::T_PEN_FANCY);
    loaded.finishDrawing();
    loaded.setProperties({{QStringLiteral("penInks"), inks}});
    // The same record is read twice on purpose. Reading replaces the stamps, so there are 2 and
    // not 4, in the order they were added.
    loaded.setProperties({{QStringLiteral("penInks"), inks}});
    QCOMPARE(loaded.penInks().size(), 2);
    QVERIFY(!loaded.penInks().at(0).hasPixmap());
    QCOMPARE(loaded.penInks().at(0).pen().color(), QColor(Qt::red));
    QVERIFY(loaded.penInks().at(1).hasPixmap());
    QCOMPARE(loaded.penInks().at(1).pixmap().size(), QSize(4, 4));
}

void TestBPath::damagedPenInksEndReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stamps");
    BPath fancy(ToolSelection::T_PEN_FANCY);
    fancy.addTextureStamp(TextureStamp(QPen(Qt::red, 2)));
    const QString good = fancy.properties().value(QStringLiteral("penInks"));
    // An entry is a kind of three letters, a length in decimal, a semicolon and that many
    // characters. Damage ends the reading but keeps what came before: PIX999;abc announces 999
    // characters where 3 are left, so the one good stamp remains. An unknown kind with a valid
    // length, XYZ4;abcd, is stepped over and reading goes on.
    QTest::newRow("no separator") << good + QStringLiteral("PEN12") << 1;
    QTest::newRow("length not a number") << good + QStringLiteral("PENxy;abc") << 1;
    QTest::newRow("negative length") << good + QStringLiteral("PEN-4;abcd") << 1;
    QTest::newRow("length past the end") << good + QStringLiteral("PIX999;abc") << 1;
    QTest::newRow("unknown kind skipped") << QStringLiteral("XYZ4;abcd") + good << 1;
    QTest::newRow("lone letters") << QStringLiteral("P") << 0;
}

void TestBPath::damagedPenInksEndReading()
{
    QFETCH(QString, text);
    QFETCH(int, stamps);
    BPath loaded(ToolSelection::T_PEN_FANCY);
    loaded.setProperties({{QStringLiteral("penInks"), text}});
    QCOMPARE(loaded.penInks().size(), stamps);
}

void TestBPath::partialRecordKeepsShapeFlags()
{
    auto *circle = new BPath(ToolSelection::T_SHAPE_CIRCLE);
    m_scene->addItem(circle);
    circle->makeCircle(QRectF(0, 0, 40, 40));
    circle->finishDrawing();
    circle->setCircleShowCenter(true);
    // Takes the state before the pen change as the baseline; the call after the change then finds
    // the difference that takeUndoProperties() hands out. Leaving out either call would change
    // what the undo record holds.
    circle->properties();
    circle->setPen(QPen(Qt::red, 3));
    circle->properties();
    // Undo of the pen change: a record with the old pen and the ids only.
    circle->setProperties(circle->takeUndoProperties());
    QCOMPARE(circle->pen().color(), QColor(Qt::black));
    // The undo record has no key for the centre mark, and a missing key must leave the flag as it
    // is instead of resetting it.
    QVERIFY(circle->circleShowCenter());
}

void TestBPath::settingSamePathRebuildsNothing()
{
    BPath pen(ToolSelection::T_PEN_PEN);
    pen.finishDrawing();
    pen.setPoints({QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)});
    // An equal cache key afterwards shows that the picture was not drawn again for an identical
    // path.
    const qint64 picture = pen.strokePicture().cacheKey();
    const QPainterPath same = pen.path();
    pen.setPath(same);
    QCOMPARE(pen.strokePicture().cacheKey(), picture);

    QTest::ignoreMessage(QtDebugMsg, "Warning, points for poly line are empty.");
    pen.setPoints({});
    // An empty list is logged and ignored; it does not clear the stroke.
    QCOMPARE(pen.path(), same);

    pen.setPolygon({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    // setPolygon() closes the outline, so three points end with a line back to the first.
    QCOMPARE(QPointF(pen.path().elementAt(pen.path().elementCount() - 1)), QPointF(0, 0));
}

void TestBPath::tipsAndPatternsFollowTheirStroke()
{
    Settings::instance()->usePenCache = true;
    useParams(6, Qt::red);
    BPath red(ToolSelection::T_PEN_PEN);
    // Same parameters as the first stroke, so both start with equal patterns; the blue one differs
    // in colour alone and must not be given the red tip.
    BPath redAgain(ToolSelection::T_PEN_PEN);
    useParams(6, Qt::blue);
    BPath blue(ToolSelection::T_PEN_PEN);
    const QImage redTip = red.stampPixmap().toImage();
    const QPoint middle(redTip.width() / 2, redTip.height() / 2);
    QCOMPARE(QColor(redTip.pixel(middle)), QColor(Qt::red));
    QCOMPARE(QColor(blue.stampPixmap().toImage().pixel(middle)), QColor(Qt::blue));
    QCOMPARE(redAgain.pattern().toImage(), red.pattern().toImage());

    // A pattern changed in place is recorded as it is now, and the other stroke keeps its own.
    const BProperties before = red.properties(1);
    // pattern() gives access to the stroke's own pixmap, so this fill goes past any setter. The
    // record has to notice it, while the equal pattern of the other red stroke stays red.
    red.pattern().fill(Qt::green);
    const BProperties after = red.properties(1);
    QVERIFY(after.contains(QStringLiteral("pattern")));
    QVERIFY(after.value(QStringLiteral("pattern")) != before.value(QStringLiteral("pattern")));
    QCOMPARE(QColor(redAgain.pattern().toImage().pixel(middle)), QColor(Qt::red));

    // Records with different patterns give each stroke its own.
    for (BPath *source : {&redAgain, &blue}) {
        // Forces the pattern into the record even if it has not changed since it was last
        // reported.
        source->clearTrackedProperties();
        BPath loaded(ToolSelection::T_PEN_PEN);
        loaded.finishDrawing();
        loaded.setProperties(source->properties(1));
        QCOMPARE(loaded.pattern().toImage(), source->pattern().toImage());
    }
}

void TestBPath::copyLeavesStampsAndLineEnds()
{
    useParams(3, Qt::darkGreen);
    BPath source(ToolSelection::T_PEN_FANCY);
    source.finishDrawing();
    source.setPoints({QPointF(0, 0), QPointF(30, 0)});
    source.addTextureStamp(TextureStamp(QPen(Qt::red)));
    QPainterPath arrow;
    arrow.addRect(0, -1, 2, 2);
    source.setLineEnd(2, arrow);
    source.setPointList({QPointF(1, 1)});

    // clone() hands over ownership, and the unique_ptr deletes the copy, which is never put into a
    // scene.
    std::unique_ptr<BObject> clone(source.clone());
    auto *copy = dynamic_cast<BPath *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->objectId().size(), 8);
    QVERIFY(!copy->isDrawing());
    QCOMPARE(copy->path(), source.path());
    QVERIFY(copy->penInks().isEmpty());
    QVERIFY(copy->points().isEmpty());
    // The copy has no line end and so must not be wider than the source; the tiny margin lets
    // equal widths pass.
    QVERIFY(copy->boundingRect().width() < source.boundingRect().width() + 1e-9);
    QCOMPARE(copy->cacheSlot(), -1);

    useParams(6, Qt::black);
    BPath pen(ToolSelection::T_PEN_PEN);
    pen.finishDrawing();
    pen.setPoints({QPointF(0, 0), QPointF(30, 10)});
    BPath penCopy(pen);
    // A cached stroke's picture does come along, so the copy can be shown without being drawn
    // again.
    QVERIFY(!penCopy.strokePicture().isNull());
    QCOMPARE(penCopy.strokePicture().size(), pen.strokePicture().size());
}

void TestBPath::lassoReleaseEmitsArea()
{
    auto *tap = new BPath(ToolSelection::T_SELECTION);
    m_scene->addItem(tap);
    QSignalSpy tapSpy(tap, &BPath::selectionArea);
    segment(tap, QRectF(20, 20, 0, 0), QPointF(), QPointF());
    release(*m_scene, tap);
    QCOMPARE(tapSpy.size(), 1);
    // A tap has no area to enclose, so the signal carries the dot outline as it is.
    QCOMPARE(tapSpy.first().first().value<QPainterPath>(), tap->path());

    auto *lasso = new BPath(ToolSelection::T_ERASER_SELECTDELETE);
    m_scene->addItem(lasso);
    QSignalSpy spy(lasso, &BPath::selectionArea);
    QSignalSpy destroyed(lasso, &QObject::destroyed);
    draw(lasso, densePoints({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}));
    release(*m_scene, lasso);
    QCOMPARE(spy.size(), 1);
    const QPainterPath area = spy.first().first().value<QPainterPath>();
    QVERIFY(area.elementCount() >= 50);
    // The last side of the square is not drawn; QPainterPath treats an open outline as closed when
    // it tests for containment.
    QVERIFY(area.contains(QPointF(50, 50)));
    QVERIFY(!lasso->isVisible());
    // Deferred deletion waits for the event loop, which does not run here, so the posted event is
    // delivered by hand. After this the lasso pointer must not be used; the item has left the
    // scene, and cleanup() will not delete it twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.size(), 1);
}

void TestBPath::freeShapeReleaseAsksForRecognition()
{
    auto *free = new BPath(ToolSelection::T_SHAPE_FREE);
    m_scene->addItem(free);
    QSignalSpy spy(free, &BPath::detectShape);
    draw(free, densePoints({QPointF(0, 0), QPointF(30, 30)}));
    release(*m_scene, free);
    QCOMPARE(spy.size(), 1);
    // The free shape reports 500 in this argument, while the ink form below reports the 1234 it
    // was given through setAnimationCreationTime().
    QCOMPARE(spy.first().at(1).toInt(), 500);
    QCOMPARE(spy.first().at(2).value<BPath *>(), free);
    QVERIFY(!free->isVisible());

    auto *inkform = new BPath(ToolSelection::T_INKFORM_BAR_CHART);
    m_scene->addItem(inkform);
    inkform->setAnimationCreationTime(1234);
    QSignalSpy inkSpy(inkform, &BPath::detectInkform);
    draw(inkform, densePoints({QPointF(0, 0), QPointF(30, 30)}));
    release(*m_scene, inkform);
    QCOMPARE(inkSpy.size(), 1);
    QCOMPARE(inkSpy.first().at(1).toInt(), 1234);
}

void TestBPath::hitTest()
{
    auto *line = new BPath(ToolSelection::T_LINE_LINE);
    m_scene->addItem(line);
    line->setPos(100, 0);
    line->makeLine(QRectF(0, 0, 100, 0));
    line->finishDrawing();
    // The item sits at x = 100, so scene point (150, 3) is (50, 3) in the line's own coordinates.
    // The pen of width 4 reaches 2 units, so a hit at 3 shows some tolerance beyond the ink; 20
    // units is too far.
    QVERIFY(line->containsScenePoint(QPointF(150, 3)));
    QVERIFY(!line->containsScenePoint(QPointF(150, 20)));
    // A path without an outline is not hit, not even at its own origin.
    QVERIFY(!BPath(ToolSelection::T_LINE_LINE).containsScenePoint(QPointF()));
}

// The moc include must follow, because a class with Q_OBJECT declared in a source file gets its
// meta-object from there; without it the test does not link.
TAVRIN_TEST_MAIN(TestBPath)
#include "tst_bpath.moc"
