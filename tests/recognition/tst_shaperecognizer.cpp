/*
 * Checks template matching from the stroke to the finished shape. recognize() stores the stroke's
 * box and picture and returns a template index, or -1; createShape() then builds a clean shape in
 * the stored box, so it has to follow a recognize() call on the same recogniser. Matching weighs
 * distances between points and ink, from the stroke to the template picture and from template
 * points to the stroke picture, and these scores are tested on small pictures with known
 * distances. Strokes are generated without real randomness, so each run sees the same input.
 */
#include "common/testenvironment.h"
#include "model/bpath.h"
#include "model/shapeoutlines.h"
#include "recognition/shapes/flowshapesrecognizer.h"
#include "recognition/shapes/generalshapesrecognizer.h"
#include "recognition/shapes/inkdistancemap.h"
#include "records/toolselection.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Points along the outline, each moved by a small fixed shake, as a hand draws it roughly.
QPainterPath roughStroke(const QPainterPath &outline, double shake = 3.0, int samples = 120)
{
    QPainterPath stroke;
    for (int i = 0; i <= samples; ++i) {
        // Each factor runs through -2 to 2, so a point moves by at most the shake along either
        // axis: with 3.0 the first offset is (-3, -3) and the second (0, 1.5). The offsets repeat
        // every five points, so with 120 or 400 samples the last point of a closed outline gets
        // the same shift as the first.
        const QPointF offset(((i * 7) % 5 - 2) * shake / 2, ((i * 3) % 5 - 2) * shake / 2);
        const QPointF point = outline.pointAtPercent(double(i) / samples) + offset;
        if (i == 0)
            stroke.moveTo(point);
        else
            stroke.lineTo(point);
    }
    return stroke;
}

// A pen going to and fro all over the box.
QPainterPath denseScribble(const QRectF &box, int points)
{
    QPainterPath stroke;
    // The fixed start value makes the scribble the same in each run.
    unsigned state = 7;
    const auto next = [&state] {
        // Relies on unsigned arithmetic wrapping around on overflow, which is well defined; a
        // signed type would not allow it.
        state = state * 1103515245u + 12345u;
        // Takes 16 bits from the middle of the state and maps them to 0 through 1, both included,
        // so no point leaves the box.
        return double((state >> 8) & 0xffff) / 0xffff;
    };
    for (int i = 0; i < points; ++i) {
        const QPointF point(box.x() + next() * box.width(), box.y() + next() * box.height());
        if (i == 0)
            stroke.moveTo(point);
        else
            stroke.lineTo(point);
    }
    return stroke;
}

QPainterPath polyline(const QVector<QPointF> &points)
{
    // Needs at least one point, as first() is called on the list.
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// A white picture with black pixels at the given places.
QImage inkAt(QSize size, const QVector<QPoint> &ink, QImage::Format format = QImage::Format_RGB888)
{
    QImage image(size, format);
    image.fill(Qt::white);
    // The places must lie inside the picture; an empty list gives a picture without ink.
    for (const QPoint &p : ink)
        image.setPixelColor(p, Qt::black);
    return image;
}

QPointF firstPoint(const QPainterPath &path)
{
    return path.elementAt(0);
}

QPointF lastPoint(const QPainterPath &path)
{
    return path.elementAt(path.elementCount() - 1);
}

// Compares the four edges and not position and size, so an error in the position cannot hide in
// the size.
bool fuzzyRect(const QRectF &a, const QRectF &b)
{
    return std::abs(a.left() - b.left()) < 0.01 && std::abs(a.top() - b.top()) < 0.01
           && std::abs(a.right() - b.right()) < 0.01 && std::abs(a.bottom() - b.bottom()) < 0.01;
}

// Its pictures cannot be made: every template picture is null.
class NoPicturesRecognizer : public GeneralShapesRecognizer
{
public:
    QHash<int, QImage> imageTemplates(QSize size) const override
    {
        // Starts from the real templates so that the indexes stay present and only their pictures
        // are null. The loop goes by reference, otherwise it would clear copies.
        QHash<int, QImage> templates = GeneralShapesRecognizer::imageTemplates(size);
        for (QImage &image : templates)
            image = QImage();
        return templates;
    }
};
} // namespace

// Template matching of single strokes: straight lines, the general and flow-chart template
// sets, the ink distances both ways, and large strokes matched at a bounded size.
class TestShapeRecognizer : public QObject
{
    Q_OBJECT
private slots:
    void flatStrokesAreLinesWithoutMatching_data();
    void flatStrokesAreLinesWithoutMatching();
    void risingLineIsMirrored();
    void generalTemplates_data();
    void generalTemplates();
    void pentagonAndStarFitACentredSquare();
    void scribbleIsNoShape_data();
    void scribbleIsNoShape();
    void ringSearch_data();
    void ringSearch();
    void distanceMapEqualsRingSearch();
    void scoresCountFarPointsAs120();
    void connectorPictureStaysRound();
    void everyPointTemplateHasAPicture();
    void flowTemplates_data();
    void flowTemplates();
    void flowShapeTypes();
    void largeStrokeIsMatchedAtBoundedSize();
    void boxesUpToTheBoundKeepTheirSize_data();
    void boxesUpToTheBoundKeepTheirSize();
    void missingPictureMatchesNothing();
};

void TestShapeRecognizer::flatStrokesAreLinesWithoutMatching_data()
{
    QTest::addColumn<QPainterPath>("stroke");
    // A box of 200 x 4: the shaky line has some height, but too little to be matched as a shape.
    QTest::newRow("200 x 4 dash") << polyline(
            {{10, 10}, {60, 13}, {110, 11}, {160, 14}, {210, 12}});
    QTest::newRow("no height") << polyline({{10, 10}, {90, 10}});
    QTest::newRow("no width") << polyline({{10, 10}, {10, 90}});
    QTest::newRow("tall and thin") << polyline({{10, 10}, {13, 60}, {10, 110}});
    QTest::newRow("a dot") << QPainterPath(QPointF(40, 40));
}

void TestShapeRecognizer::flatStrokesAreLinesWithoutMatching()
{
    QFETCH(QPainterPath, stroke);
    GeneralShapesRecognizer general;
    // The constant is taken from each class because the two sets number their templates
    // differently: the falling line is 2 in the general set and 0 in the flow set.
    QCOMPARE(general.recognize(stroke), int(GeneralShapesRecognizer::FallingLine));
    FlowShapesRecognizer flow;
    QCOMPARE(flow.recognize(stroke), int(FlowShapesRecognizer::FallingLine));

    // The line runs from the top-left to the bottom-right corner of the stroke's box.
    std::unique_ptr<BPath> line(general.createShape(GeneralShapesRecognizer::FallingLine));
    QVERIFY(line);
    QCOMPARE(line->objectType(), int(ToolSelection::T_LINE_LINE));
    const QRectF box = stroke.controlPointRect();
    // A dot still gives a line object, but its box has no corners to compare.
    if (box.width() == 0 && box.height() == 0)
        return;
    QCOMPARE(firstPoint(line->path()), box.topLeft());
    QCOMPARE(lastPoint(line->path()), box.bottomRight());
}

void TestShapeRecognizer::risingLineIsMirrored()
{
    GeneralShapesRecognizer recognizer;
    // From bottom left to top right, in a box of 200 x 100.
    const QPainterPath stroke = polyline({{20, 140}, {70, 116}, {121, 89}, {170, 66}, {220, 40}});
    QCOMPARE(recognizer.recognize(stroke), int(GeneralShapesRecognizer::RisingLine));
    // The falling stroke below has the same box, so the box cannot tell the two lines apart; the
    // ink inside it must.
    QCOMPARE(recognizer.strokeRect(), QRectF(20, 40, 200, 100));
    std::unique_ptr<BPath> line(recognizer.createShape(GeneralShapesRecognizer::RisingLine));
    QCOMPARE(line->objectType(), int(ToolSelection::T_LINE_LINE));
    QCOMPARE(firstPoint(line->path()), QPointF(20, 140));
    QCOMPARE(lastPoint(line->path()), QPointF(220, 40));

    // Drawn the other way down, the same box gives the falling line.
    const QPainterPath falling = polyline({{20, 40}, {70, 66}, {121, 89}, {170, 116}, {220, 140}});
    QCOMPARE(recognizer.recognize(falling), int(GeneralShapesRecognizer::FallingLine));
}

void TestShapeRecognizer::generalTemplates_data()
{
    // The index names one template and the type names the shape built from it. Several indexes
    // share a type, as 4 and 7 are both triangles, so a wrong orientation shows only in the index.
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    // Placed away from the origin, so a result that ignores the position of the stroke's box does
    // not pass.
    const QRectF box(100, 50, 240, 160);
    QTest::newRow("rectangle") << rectanglePath(box) << 0 << int(ToolSelection::T_SHAPE_RECTANGLE);
    QTest::newRow("ellipse") << ellipsePath(box) << 1 << int(ToolSelection::T_SHAPE_ELLIPSE);
    QTest::newRow("triangle, apex up")
            << trianglePath(box, 0, false) << 4 << int(ToolSelection::T_SHAPE_TRIANGLE);
    QTest::newRow("triangle, apex right")
            << trianglePath(box, 180, true) << 7 << int(ToolSelection::T_SHAPE_TRIANGLE);
    QTest::newRow("right triangle, top right") << rightTrianglePath(box, true, true) << 9
                                               << int(ToolSelection::T_SHAPE_RIGHT_TRIANGLE);
    QTest::newRow("hexagon") << hexagonPath(box) << 12 << int(ToolSelection::T_SHAPE_HEXAGON);
    QTest::newRow("parallelogram to the right")
            << parallelogramPath(box, true) << 14 << int(ToolSelection::T_SHAPE_PARALLELOGRAM);
    QTest::newRow("trapezoid, wide on top")
            << trapezoidPath(box, true) << 20 << int(ToolSelection::T_SHAPE_TRAPEZOIDAL);
}

void TestShapeRecognizer::generalTemplates()
{
    QFETCH(QPainterPath, outline);
    QFETCH(int, index);
    QFETCH(int, type);
    GeneralShapesRecognizer recognizer;
    // The shaken stroke reaches a little beyond the outline, which is why the checks below use the
    // stroke's own box.
    const QPainterPath stroke = roughStroke(outline);
    QCOMPARE(recognizer.recognize(stroke), index);
    QCOMPARE(recognizer.strokeRect(), stroke.controlPointRect());
    // The longer side is far below 1024, so the picture has the size of the box, rounded to whole
    // pixels.
    QCOMPARE(recognizer.strokeImage().size(), stroke.controlPointRect().size().toSize());
    QCOMPARE(recognizer.strokeImage().format(), QImage::Format_RGB888);

    std::unique_ptr<BPath> shape(recognizer.createShape(index));
    QVERIFY(shape);
    QCOMPARE(shape->objectType(), type);
    // The clean shape fills the box of the rough stroke.
    QVERIFY(fuzzyRect(shape->path().boundingRect(), recognizer.strokeRect()));
    QVERIFY(fuzzyRect(shape->shapeRect(), recognizer.strokeRect()));
}

void TestShapeRecognizer::pentagonAndStarFitACentredSquare()
{
    GeneralShapesRecognizer recognizer;
    // Called only to store the box, so the answer is not looked at. The shake is 0.0 to get the
    // round numbers used below.
    recognizer.recognize(roughStroke(rectanglePath(QRectF(50, 40, 200, 100)), 0.0));
    QCOMPARE(recognizer.strokeRect(), QRectF(50, 40, 200, 100));

    std::unique_ptr<BPath> pentagon(recognizer.createShape(GeneralShapesRecognizer::PentagonUp));
    QCOMPARE(pentagon->objectType(), int(ToolSelection::T_SHAPE_PENTAGON));
    // Radius 50 about the box centre (150, 90): the point is at the top of the box.
    QCOMPARE(pentagon->shapeRect(), QRectF(150, 90, 50, 50));
    QCOMPARE(firstPoint(pentagon->path()), QPointF(150, 40));

    std::unique_ptr<BPath> flipped(recognizer.createShape(GeneralShapesRecognizer::PentagonDown));
    // Flipped, the first point lies a radius below the centre: 90 + 50 = 140.
    QCOMPARE(firstPoint(flipped->path()), QPointF(150, 140));

    std::unique_ptr<BPath> star(recognizer.createShape(GeneralShapesRecognizer::StarUp));
    QCOMPARE(star->objectType(), int(ToolSelection::T_SHAPE_PENTACLE));
    // For pentagon and star shapeRect() is not a bounding box: it holds the centre as its position
    // and the radius as both width and height.
    QCOMPARE(star->shapeRect(), QRectF(150, 90, 50, 50));
    // The square reaches 50 to each side of the centre (150, 90), so it covers 100 to 200 across
    // and 40 to 140 down.
    QVERIFY(QRectF(100, 40, 100, 100).contains(star->path().boundingRect()));
}

void TestShapeRecognizer::scribbleIsNoShape_data()
{
    QTest::addColumn<QPainterPath>("stroke");
    QTest::newRow("500 x 500, 2000 points") << denseScribble(QRectF(20, 30, 500, 500), 2000);
    QTest::newRow("500 x 350, 800 points") << denseScribble(QRectF(0, 0, 500, 350), 800);
    // A spiral keeps away from every outline but the ellipse's rim.
    QPainterPath spiral;
    // The angle grows to 60 radians, about nine and a half turns, and the radius from 2 to 242.
    // Neighbouring turns lie about 25 units apart.
    for (int i = 0; i <= 600; ++i) {
        const double angle = i * 0.1;
        const double radius = 2 + i * 0.4;
        const QPointF point(300 + radius * std::cos(angle), 300 + radius * std::sin(angle));
        if (i == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    QTest::newRow("spiral") << spiral;
}

void TestShapeRecognizer::scribbleIsNoShape()
{
    QFETCH(QPainterPath, stroke);
    GeneralShapesRecognizer recognizer;
    // No template is forced on a stroke that fits none. The answer -1 may be handed to
    // createShape(), which returns null for it and for the first index past the end.
    QCOMPARE(recognizer.recognize(stroke), -1);
    QVERIFY(!recognizer.createShape(-1));
    QVERIFY(!recognizer.createShape(GeneralShapesRecognizer::TemplateCount));
}

void TestShapeRecognizer::ringSearch_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("ink");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("distance");
    const QSize size(200, 100);
    QTest::newRow("on ink inside") << size << QPoint(50, 50) << QPoint(50, 50) << 0;
    // A point on ink in the first column or row scores 1, not 0, unlike one in the last column.
    // InkDistanceMap must give the same, as it is compared with this search.
    QTest::newRow("on ink, first column") << size << QPoint(0, 50) << QPoint(0, 50) << 1;
    QTest::newRow("on ink, first row") << size << QPoint(50, 0) << QPoint(50, 0) << 1;
    QTest::newRow("on ink, last column") << size << QPoint(199, 50) << QPoint(199, 50) << 0;
    // The rings are square, so the larger of the two offsets counts: 3 across and 2 down give 3.
    QTest::newRow("three rings away") << size << QPoint(50, 50) << QPoint(53, 48) << 3;
    QTest::newRow("last ring") << size << QPoint(10, 10) << QPoint(70, 40) << 60;
    // The search ends at ring 60; here the offset is 61, and a miss counts as 120 whatever the
    // true distance.
    QTest::newRow("beyond the last ring") << size << QPoint(10, 10) << QPoint(71, 40) << 120;
    // Rings reaching out of the picture are clamped onto its border.
    QTest::newRow("left of the picture, beside border ink")
            << size << QPoint(0, 50) << QPoint(-30, 50) << 1;
    // The picture ends at row 99, so each ring's lower side is pulled up onto that row and only
    // the offset across counts: 55 - 50 = 5.
    QTest::newRow("below the picture") << size << QPoint(50, 99) << QPoint(55, 140) << 5;
}

void TestShapeRecognizer::ringSearch()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, ink);
    QFETCH(QPoint, position);
    QFETCH(int, distance);
    const QImage image = inkAt(size, {ink});
    QCOMPARE(ShapeRecognizer::distanceToInk(image, position.x(), position.y()), distance);
    // The same as a distance map: a template point scores it alone.
    QCOMPARE(ShapeRecognizer::pointTemplateScore(image, {position}), double(distance));
}

void TestShapeRecognizer::distanceMapEqualsRingSearch()
{
    // Sparse ink, a thick line and a corner pixel, in the three picture formats in use.
    QImage drawn(43, 29, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is changed directly and converted to
        // other formats.
        QPainter painter(&drawn);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(5, 25, 38, 3);
    }
    drawn.setPixelColor(42, 28, Qt::black);
    const QList<QImage> images{
            inkAt(QSize(37, 23), {{0, 0}, {36, 11}, {5, 22}, {17, 9}}),
            drawn,
            drawn.convertToFormat(QImage::Format_Grayscale8),
            drawn.convertToFormat(QImage::Format_RGB888),
            inkAt(QSize(90, 70), {{89, 69}}),
            inkAt(QSize(8, 8), {}),
    };
    for (const QImage &image : images) {
        QVector<QPoint> everywhere;
        // The margin of 66 goes past the last ring at 60, so points beyond the search range on
        // each side are included. The uneven steps of 3 and 4 keep the number of slow ring
        // searches down.
        for (int y = -66; y < image.height() + 66; y += 3) {
            for (int x = -66; x < image.width() + 66; x += 4)
                everywhere << QPoint(x, y);
        }
        const InkDistanceMap ink(image);
        for (const QPoint &p : qAsConst(everywhere))
            QCOMPARE(ink.distance(p), ShapeRecognizer::distanceToInk(image, p.x(), p.y()));
    }
}

void TestShapeRecognizer::scoresCountFarPointsAs120()
{
    // A template with ink down its left side only.
    QVector<QPoint> column;
    for (int y = 0; y < 100; ++y)
        column << QPoint(0, y);
    const QImage leftSide = inkAt(QSize(200, 100), column, QImage::Format_Grayscale8);
    // Column 100 is 100 pixels away from the ink, beyond the last ring, and so counts as 120.
    QCOMPARE(ShapeRecognizer::imageTemplateScore(leftSide, {QPoint(100, 50)}), 120.0);
    // The mean of 120 for the far point and 1 for the near one.
    QCOMPARE(ShapeRecognizer::imageTemplateScore(leftSide, {QPoint(100, 50), QPoint(1, 50)}), 60.5);
    // One pixel makes the step from 60 to 120 here, and the mean of the two is 90.
    QCOMPARE(ShapeRecognizer::imageTemplateScore(leftSide, {QPoint(60, 20), QPoint(61, 20)}), 90.0);
    // An empty point list has no mean, so it gets a score of its own.
    QCOMPARE(ShapeRecognizer::pointTemplateScore(leftSide, {}), ShapeRecognizer::NoPointsScore);
}

void TestShapeRecognizer::connectorPictureStaysRound()
{
    FlowShapesRecognizer recognizer;
    const QSize wide(300, 100);
    // The picture takes the shorter side for both dimensions, unlike the points, which are spread
    // over the whole 300 x 100 box.
    QCOMPARE(recognizer.imageTemplates(wide).value(FlowShapesRecognizer::Connector).size(),
             QSize(100, 100));
    // Its points still follow the ellipse of the whole box.
    const QVector<QPoint> points
            = recognizer.pointTemplates(wide).value(FlowShapesRecognizer::Connector);
    QCOMPARE(points.size(), 30);
    // Starting from the opposite ends lets the first point set both limits.
    int left = 300;
    int right = 0;
    for (const QPoint &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    QVERIFY2(left <= 5 && right >= 295, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    // A box within a fifth of square keeps its own size.
    QCOMPARE(recognizer.imageTemplates(QSize(110, 100))
                     .value(FlowShapesRecognizer::Connector)
                     .size(),
             QSize(110, 100));

    // A rough circle in that wide box is matched against both.
    const QPainterPath stroke = roughStroke(ellipsePath(QRectF(10, 10, 300, 100)), 2.0);
    const int index = recognizer.recognize(stroke);
    // The stroke follows the connector's points, but the round picture does not fit a box three
    // times as wide as it is high, so the connector must not win.
    QVERIFY(index != FlowShapesRecognizer::Connector);
}

void TestShapeRecognizer::everyPointTemplateHasAPicture()
{
    GeneralShapesRecognizer general;
    FlowShapesRecognizer flow;
    // One wide and one tall box, so a template that depends on the longer side is built both ways.
    for (const QSize &size : {QSize(240, 160), QSize(37, 90)}) {
        for (ShapeRecognizer *recognizer :
             {static_cast<ShapeRecognizer *>(&general), static_cast<ShapeRecognizer *>(&flow)}) {
            const QHash<int, QVector<QPoint>> points = recognizer->pointTemplates(size);
            const QHash<int, QImage> images = recognizer->imageTemplates(size);
            const int count = recognizer == &general ? int(GeneralShapesRecognizer::TemplateCount)
                                                     : int(FlowShapesRecognizer::TemplateCount);
            QCOMPARE(points.size(), count);
            for (auto it = points.cbegin(); it != points.cend(); ++it) {
                QVERIFY(!it.value().isEmpty());
                // value() gives a null picture for a missing key as well, so this catches both a
                // template without a picture and one whose picture could not be made.
                QVERIFY(!images.value(it.key()).isNull());
            }
        }
    }
    // The edge-sampled rectangle: eleven points along each side, the last on the far pixel.
    const QVector<QPoint> edges = general.pointTemplates(QSize(240, 160)).value(0);
    // Each of the eleven steps adds four points, in the order top, bottom, left, right.
    QCOMPARE(edges.size(), 44);
    QCOMPARE(edges.mid(0, 4), (QVector<QPoint>{{0, 0}, {0, 159}, {0, 0}, {239, 0}}));
    // The second step is a tenth of the size further on: 240 / 10 = 24 across and 160 / 10 = 16
    // down.
    QCOMPARE(edges.mid(4, 4), (QVector<QPoint>{{24, 0}, {24, 159}, {0, 16}, {239, 16}}));
    // The last step would land on 240 and 160, just outside the picture, and is held at 239 and
    // 159. The order of the points is fixed here too.
    QCOMPARE(edges.mid(40, 4), (QVector<QPoint>{{239, 0}, {239, 159}, {0, 159}, {239, 159}}));
    const QVector<QPoint> rising = general.pointTemplates(QSize(240, 160)).value(3);
    QCOMPARE(rising.first(), QPoint(0, 159));
    // The middle one of the eleven points, halfway across at 240 / 2 = 120.
    QCOMPARE(rising.at(5), QPoint(120, 79));
    QCOMPARE(rising.last(), QPoint(239, 0));
}

void TestShapeRecognizer::flowTemplates_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<int>("index");
    const QRectF box(30, 20, 260, 140);
    QTest::newRow("process") << rectanglePath(box) << 2;
    // Drawn in a square box because the connector's picture is round; in a wide box the same
    // symbol is not expected to match.
    QTest::newRow("connector") << ellipsePath(QRectF(30, 20, 150, 150)) << 4;
    QTest::newRow("decision") << flowDecisionPath(box) << 7;
    QTest::newRow("data") << flowDataPath(box) << 8;
    QTest::newRow("document") << flowDocumentPath(box) << 12;
    QTest::newRow("preparation") << flowPreparationPath(box) << 10;
}

void TestShapeRecognizer::flowTemplates()
{
    QFETCH(QPainterPath, outline);
    QFETCH(int, index);
    FlowShapesRecognizer recognizer;
    QCOMPARE(recognizer.recognize(roughStroke(outline, 2.0)), index);
    // The flow set builds its symbols through createFlowShape() only.
    QVERIFY(!recognizer.createShape(index));
}

void TestShapeRecognizer::flowShapeTypes()
{
    const QRectF rect(10, 20, 120, 60);
    // Runs one index past either end, so the null result is checked at both limits.
    for (int index = -1; index <= FlowShapesRecognizer::TemplateCount; ++index) {
        std::unique_ptr<BPath> shape(FlowShapesRecognizer::createFlowShape(index, rect));
        if (index < 0 || index >= FlowShapesRecognizer::TemplateCount) {
            QVERIFY(!shape);
            continue;
        }
        QVERIFY(shape);
        // Indexes 0 and 1 are the two lines and share a type. The others map in order, 2 to 1041
        // and 7 to 1046, so the enum values must stay consecutive and in template order.
        const int expected = index <= 1 ? int(ToolSelection::T_FLOWSHAPE_LINE) : 1039 + index;
        QCOMPARE(shape->objectType(), expected);
        QVERIFY(!shape->path().isEmpty());
    }
    std::unique_ptr<BPath> rising(FlowShapesRecognizer::createFlowShape(1, rect));
    // Index 1 is the rising line, which starts at the bottom left, like the rising line of the
    // general set.
    QCOMPARE(firstPoint(rising->path()), rect.bottomLeft());
    QCOMPARE(lastPoint(rising->path()), rect.topRight());
    std::unique_ptr<BPath> decision(FlowShapesRecognizer::createFlowShape(7, rect));
    QVERIFY(fuzzyRect(decision->path().boundingRect(), rect));
}

void TestShapeRecognizer::largeStrokeIsMatchedAtBoundedSize()
{
    GeneralShapesRecognizer recognizer;
    // A rough rectangle of about 4000 x 3000.
    QCOMPARE(recognizer.recognize(
                     roughStroke(rectanglePath(QRectF(-200, 100, 4000, 3000)), 20.0, 400)),
             0);
    const QRectF box = recognizer.strokeRect();
    // The shake of 20 can push each of two opposite sides outwards or inwards, hence the tolerance
    // of 40.
    QVERIFY(std::abs(box.width() - 4000) <= 40 && std::abs(box.height() - 3000) <= 40);
    // Matched at 1024 on the longer side; the box itself is the real one.
    QCOMPARE(recognizer.strokeImage().size(),
             QSize(1024, qRound(box.height() * 1024 / box.width())));
    std::unique_ptr<BPath> shape(recognizer.createShape(0));
    QCOMPARE(shape->objectType(), int(ToolSelection::T_SHAPE_RECTANGLE));
    // The shape must be built in the real box and not in the reduced one used for matching.
    QVERIFY(fuzzyRect(shape->path().boundingRect(), recognizer.strokeRect()));

    // A large ellipse and a large scribble keep their answers too.
    QCOMPARE(recognizer.recognize(roughStroke(ellipsePath(QRectF(0, 0, 3000, 5000)), 20.0, 400)),
             1);
    // Here the height is the longer side, so it becomes 1024 and the width follows in proportion.
    const QSizeF tall = recognizer.strokeRect().size();
    QCOMPARE(recognizer.strokeImage().size(),
             QSize(qRound(tall.width() * 1024 / tall.height()), 1024));
    QCOMPARE(recognizer.recognize(denseScribble(QRectF(0, 0, 5000, 3000), 3000)), -1);
}

void TestShapeRecognizer::boxesUpToTheBoundKeepTheirSize_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QSize>("picture");
    // Below the bound each side is only rounded to the nearest whole pixel, 240.4 down and 160.6
    // up.
    QTest::newRow("small") << QSizeF(240.4, 160.6) << QSize(240, 161);
    QTest::newRow("at the bound") << QSizeF(1024, 300) << QSize(1024, 300);
    // The factor is 1024 / 2048 = 0.5 and applies to both sides, so 300 becomes 150.
    QTest::newRow("just over") << QSizeF(2048, 300) << QSize(1024, 150);
    QTest::newRow("tall") << QSizeF(400, 4096) << QSize(100, 1024);
}

void TestShapeRecognizer::boxesUpToTheBoundKeepTheirSize()
{
    QFETCH(QSizeF, box);
    QFETCH(QSize, picture);
    // Checked once directly and once through recognize(), to show that the stroke picture is made
    // with this size.
    QCOMPARE(ShapeRecognizer::matchingSize(box), picture);
    GeneralShapesRecognizer recognizer;
    recognizer.recognize(rectanglePath(QRectF(QPointF(5, 5), box)));
    QCOMPARE(recognizer.strokeImage().size(), picture);
    // The stored box keeps its fractions and its full size, however small the picture was made.
    QCOMPARE(recognizer.strokeRect().size(), box);
}

void TestShapeRecognizer::missingPictureMatchesNothing()
{
    const QPainterPath stroke = roughStroke(rectanglePath(QRectF(0, 0, 240, 160)));
    GeneralShapesRecognizer plain;
    // The same stroke matches with the real pictures, so the -1 below comes from their absence
    // alone.
    QCOMPARE(plain.recognize(stroke), 0);
    NoPicturesRecognizer starved;
    // A null picture must rule its template out; it must not pass as one with nothing to find
    // fault with.
    QCOMPARE(starved.recognize(stroke), -1);
    // Lines are still told without pictures.
    QCOMPARE(starved.recognize(polyline({{0, 0}, {200, 3}})), 2);
}

TAVRIN_TEST_MAIN(TestShapeRecognizer)
#include "tst_shaperecognizer.moc"
