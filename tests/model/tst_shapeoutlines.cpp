/*
 * Checks the geometry of shape outlines, both as the plain path functions return them and as a
 * BPath stores them. Most cases build an outline from a fixed rectangle and compare path elements
 * with corners worked out by hand, while curved ones are probed with points that must lie inside
 * or outside. The BPath cases also check what the item keeps beside its path: the rectangle it was
 * dragged over, the pen width last used, its pen and its brush. Pen parameters must be set before
 * a shape is built, since several outlines are sized from the pen width.
 */
#include "base/datastreamcodec.h"
#include "common/testenvironment.h"
#include "model/bpath.h"
#include "model/shapeoutlines.h"
#include "strokefixture.h"

#include <QGraphicsScene>

#include <cmath>

using namespace StrokeFixture;

namespace {
using Points = QVector<QPointF>;

// The corners of the outline's first subpath, without the closing point.
Points cornersOf(const QPainterPath &path)
{
    Points points;
    // Elements turn into points without regard to their type, so a curve would add its control
    // points too; the result means corners only for straight-sided outlines.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (i > 0 && element.type == QPainterPath::MoveToElement)
            break;
        points.append(element);
    }
    // Closing a subpath adds a line back to its start, so a rectangle has five elements but four
    // corners. The size check keeps both ends of a two-point line, even if they coincide.
    if (points.size() > 2 && points.first() == points.last())
        points.removeLast();
    return points;
}

bool near(const QPointF &a, const QPointF &b)
{
    // Corners such as 10 + 500.0 / 6 have no exact binary value, so a small distance is allowed
    // instead of demanding equal coordinates.
    return QLineF(a, b).length() < 1e-6;
}
} // namespace

// Lets the list of corners travel through a test data column. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Points)

class TestShapeOutlines : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void polygonOutlines_data();
    void polygonOutlines();
    void draggingBackwardsKeepsShape();
    void pentagonAndStar();
    void curvedOutlines();
    void parallelTwin_data();
    void parallelTwin();
    void shortWaveIsOneHalfWave();
    void segmentLineEnds();
    void arrowHead();
    void circleFollowsWidth();
    void arcAndPie();
    void rotatedAndMirroredTriangles();

private:
    // A new scene for each test function and each data row. It owns the shapes added to it, so the
    // tests never delete those themselves.
    QGraphicsScene *m_scene = nullptr;
};

// Qt Test runs this before every data row as well, so a test that sets another pen leaves nothing
// behind for the next. Width 2 is what the parallel lines count on.
void TestShapeOutlines::init()
{
    m_scene = new QGraphicsScene;
    useParams(2, Qt::black);
}

void TestShapeOutlines::cleanup()
{
    // Takes the shapes with it. Qt Test calls cleanup after a failed check too, so an early return
    // from a test leaks nothing.
    delete m_scene;
}

void TestShapeOutlines::polygonOutlines_data()
{
    // The tool travels as an int and is cast back in the test. Corners are compared index by
    // index, so each row fixes the starting corner and the direction as well as the positions.
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("corners");
    // Every case uses the rectangle (10, 20, 100, 60).
    QTest::newRow("line") << int(ToolSelection::T_LINE_LINE) << Points{{10, 20}, {110, 80}};
    QTest::newRow("flow line") << int(ToolSelection::T_FLOWSHAPE_LINE)
                               << Points{{10, 20}, {110, 80}};
    QTest::newRow("dot line") << int(ToolSelection::T_LINE_DOT) << Points{{10, 20}, {110, 80}};
    QTest::newRow("rectangle") << int(ToolSelection::T_SHAPE_RECTANGLE)
                               << Points{{10, 20}, {110, 20}, {110, 80}, {10, 80}};
    QTest::newRow("process") << int(ToolSelection::T_FLOWSHAPE_PROCESS)
                             << Points{{10, 20}, {110, 20}, {110, 80}, {10, 80}};
    // The slanted sides take 20 off each end of the top and bottom edges, and the side corners sit
    // at half height: 20 + 60 / 2 = 50.
    QTest::newRow("hexagon") << int(ToolSelection::T_SHAPE_HEXAGON)
                             << Points{{30, 20}, {90, 20}, {110, 50}, {90, 80}, {30, 80}, {10, 50}};
    QTest::newRow("parallelogram") << int(ToolSelection::T_SHAPE_PARALLELOGRAM)
                                   << Points{{10, 20}, {90, 20}, {110, 80}, {30, 80}};
    QTest::newRow("trapezoid") << int(ToolSelection::T_SHAPE_TRAPEZOIDAL)
                               << Points{{30, 20}, {90, 20}, {110, 80}, {10, 80}};
    QTest::newRow("triangle") << int(ToolSelection::T_SHAPE_TRIANGLE)
                              << Points{{60, 20}, {10, 80}, {110, 80}};
    QTest::newRow("right triangle")
            << int(ToolSelection::T_SHAPE_RIGHT_TRIANGLE) << Points{{10, 20}, {10, 80}, {110, 80}};
    // Starts at the top right corner, unlike the parallelogram above. The slant is a sixth of the
    // width, 100 / 6, so the bottom edge ends at 10 + 500 / 6, about 93.3.
    QTest::newRow("data") << int(ToolSelection::T_FLOWSHAPE_DATA)
                          << Points{{110, 20},
                                    {10 + 500.0 / 6, 80},
                                    {10, 80},
                                    {10 + 100.0 / 6, 20}};
    QTest::newRow("decision") << int(ToolSelection::T_FLOWSHAPE_DECISION)
                              << Points{{60, 20}, {110, 50}, {60, 80}, {10, 50}};
    // The cut corners are 12.5 wide, an eighth of the width, and 15 high, a quarter of the height:
    // 10 + 12.5 = 22.5 and 20 + 15 = 35. The loop end has the same cuts at the bottom.
    QTest::newRow("loop start") << int(ToolSelection::T_FLOWSHAPE_LOOP_START)
                                << Points{{22.5, 20}, {97.5, 20}, {110, 35},
                                          {110, 80},  {10, 80},   {10, 35}};
    QTest::newRow("loop end") << int(ToolSelection::T_FLOWSHAPE_LOOP_END)
                              << Points{{10, 20},   {110, 20},  {110, 65},
                                        {97.5, 80}, {22.5, 80}, {10, 65}};
    QTest::newRow("manual input") << int(ToolSelection::T_FLOWSHAPE_MANUAL_INPUT)
                                  << Points{{110, 20}, {110, 80}, {10, 80}, {10, 45}};
    QTest::newRow("manual loop") << int(ToolSelection::T_FLOWSHAPE_MANUAL_LOOP)
                                 << Points{{10, 20}, {110, 20}, {97.5, 80}, {22.5, 80}};
    QTest::newRow("preparation") << int(ToolSelection::T_FLOWSHAPE_PREPARATION)
                                 << Points{{10 + 100.0 / 6, 20}, {10 + 500.0 / 6, 20}, {110, 50},
                                           {10 + 500.0 / 6, 80}, {10 + 100.0 / 6, 80}, {10, 50}};
}

void TestShapeOutlines::polygonOutlines()
{
    QFETCH(int, type);
    QFETCH(Points, corners);
    auto *shape = new BPath(static_cast<ToolSelection::Tools>(type));
    m_scene->addItem(shape);
    QVERIFY(shape->makeShapeOutline(QRectF(10, 20, 100, 60)));
    const Points actual = cornersOf(shape->path());
    // Has to come before the loop: a mismatch returns here, so the indexes below stay within both
    // lists.
    QCOMPARE(actual.size(), corners.size());
    for (int i = 0; i < corners.size(); ++i)
        QVERIFY2(near(actual.at(i), corners.at(i)), qPrintable(QStringLiteral("corner %1").arg(i)));
    QCOMPARE(shape->shapeRect(), QRectF(10, 20, 100, 60));
}

void TestShapeOutlines::draggingBackwardsKeepsShape()
{
    auto *shape = new BPath(ToolSelection::T_SHAPE_HEXAGON);
    m_scene->addItem(shape);
    shape->setPos(5, 5);
    shape->makeHexagon(QRectF(110, 80, -100, -60));
    // The same hexagon, its corners visited from the other side; the rectangle keeps its sign.
    QCOMPARE(shape->path().boundingRect(), QRectF(10, 20, 100, 60));
    // The stored rectangle is relative to the item's position, 110 - 5 = 105 and 80 - 5 = 75,
    // while the path above keeps the coordinates it was given.
    QCOMPARE(shape->shapeRect(), QRectF(105, 75, -100, -60));
    // A freehand pen has no outline to make from a rectangle, and the call reports that by
    // returning false.
    QVERIFY(!BPath(ToolSelection::T_PEN_PEN).makeShapeOutline(QRectF(0, 0, 1, 1)));
}

void TestShapeOutlines::pentagonAndStar()
{
    // The rectangle's corner is the centre and its width the radius; the height plays no part. The
    // first corner is straight above the centre, at 100 - 50 = 50.
    const QPainterPath up = pentagonPath(QRectF(100, 100, 50, 0), false);
    QVERIFY(near(up.elementAt(0), QPointF(100, 50)));
    // Dragged to the left: a negative radius turns it upside down.
    const QPainterPath down = pentagonPath(QRectF(100, 100, -50, 0), false);
    QVERIFY(near(down.elementAt(0), QPointF(100, 150)));
    const QPainterPath flipped = pentagonPath(QRectF(100, 100, 50, 0), true);
    QVERIFY(near(flipped.elementAt(0), QPointF(100, 150)));

    const QPainterPath star = pentaclePath(QRectF(0, 0, 40, 0), false);
    // The tip distance is cut to a whole number: 16.18 + 20.36 = 36.54 becomes 36. Rounding it
    // instead would give 37 and fail the check.
    const int outer = static_cast<int>(20 * std::cos(M_PI / 5)
                                       + 40 * std::sin(M_PI / 5) * std::sin(M_PI / 3));
    QVERIFY(near(star.elementAt(0), QPointF(0, -outer)));
    // Tips and notches alternate every 36 degrees, so element 5 is a notch, half a turn from the
    // first tip and at half the given radius.
    QVERIFY(near(star.elementAt(5), QPointF(0, 20)));
    QCOMPARE(cornersOf(star).size(), 10);
}

void TestShapeOutlines::curvedOutlines()
{
    const QRectF rect(0, 0, 100, 50);
    QPainterPath delay = flowDelayPath(rect);
    QVERIFY(near(delay.elementAt(1), QPointF(80, 0)));
    QCOMPARE(delay.boundingRect().right() > 80, true);
    QVERIFY(flowDocumentPath(rect).boundingRect().bottom() > 45);
    QVERIFY(flowStoredDataPath(rect).contains(QPointF(50, 25)));
    // The right side curves inwards, so a point near the middle of that edge is outside although
    // the rectangle contains it.
    QVERIFY(!flowStoredDataPath(rect).contains(QPointF(98, 25)));

    // A terminator narrower than high: corner radii of a quarter and a half of its width.
    const QPainterPath terminator = flowTerminatorPath(QRectF(0, 0, 40, 100));
    QVERIFY(!terminator.contains(QPointF(2, 2)));
    QVERIFY(terminator.contains(QPointF(2, 20)));
    // Tells the two radii apart: a corner of radius 20 both ways would leave this point out, as
    // 0.16 + 0.90 is more than 1.
    QVERIFY(terminator.contains(QPointF(12, 1)));
    QVERIFY(!terminator.contains(QPointF(1, 5)));

    auto *connector = new BPath(ToolSelection::T_FLOWSHAPE_CONNECTOR);
    m_scene->addItem(connector);
    connector->makeShapeOutline(rect);
    QCOMPARE(connector->path(), ellipsePath(rect));

    auto *arc = new BPath(ToolSelection::T_LINE_ARC);
    m_scene->addItem(arc);
    arc->makeArcLine(rect);
    QCOMPARE(arc->path().elementAt(1).type, QPainterPath::CurveToElement);
    QVERIFY(near(arc->path().elementAt(arc->path().elementCount() - 1), QPointF(100, 50)));
}

void TestShapeOutlines::parallelTwin_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("offset");
    // Pen width 2: the gap is 2 * 2 + 8 = 12.
    QTest::newRow("60 degrees") << 60.0 << QPointF(12, 0);
    QTest::newRow("30 degrees") << 30.0 << QPointF(0, 12);
}

// The twin is shifted along one axis only: sideways for the steep line, downwards for the flat
// one. Qt measures angles anticlockwise with y pointing down, so both rectangles have a negative
// height.
void TestShapeOutlines::parallelTwin()
{
    QFETCH(double, angle);
    QFETCH(QPointF, offset);
    auto *lines = new BPath(ToolSelection::T_LINE_PARALLEL);
    m_scene->addItem(lines);
    const QLineF direction = QLineF::fromPolar(100, angle);
    const QRectF rect(0, 0, direction.dx(), direction.dy());
    lines->makeParallelLines(rect);
    QCOMPARE(lines->path().elementCount(), 4);
    // The first line starts at the origin, so the twin's starting point, element 2, is the offset
    // itself.
    QVERIFY(near(lines->path().elementAt(2), offset));
    QCOMPARE(lines->shapeRect(), rect);
    QCOMPARE(lines->lastWidth(), 2.0);

    // A new pen width rebuilds the twin at the next paint.
    lines->setPenWidthF(6);
    // The area reaches up to y = -120 because the lines run upwards; the shape has to be painted
    // for the rebuild to happen. The gap then becomes 2 * 6 + 8 = 20.
    render(*m_scene, QRect(-20, -120, 160, 160));
    QCOMPARE(lines->lastWidth(), 6.0);
    QCOMPARE(QLineF(lines->path().elementAt(0), lines->path().elementAt(2)).length(), 20.0);
}

void TestShapeOutlines::shortWaveIsOneHalfWave()
{
    // Replaces the width 2 from init, and must come before the shape is made. The drag of 5 is
    // shorter than one half wave, 6 * 4 = 24, which is drawn in full all the same.
    useParams(4, Qt::black);
    auto *wave = new BPath(ToolSelection::T_LINE_WAVE);
    m_scene->addItem(wave);
    wave->makeWaveLine(QRectF(0, 0, 5, 0));
    // Six pen widths long, a single curve from the start to (24, 0).
    int curves = 0;
    for (int i = 0; i < wave->path().elementCount(); ++i)
        curves += wave->path().elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
    QCOMPARE(curves, 1);
    QVERIFY(near(wave->path().elementAt(wave->path().elementCount() - 1), QPointF(24, 0)));

    wave->makeWaveLine(QRectF(0, 0, 96, 0));
    QVERIFY(wave->path().boundingRect().height() > 10);

    // A pen without width still ends.
    useParams(0, QColor());
    auto *thin = new BPath(ToolSelection::T_LINE_WAVE);
    m_scene->addItem(thin);
    // Six times a width of 0 is a half wave of no length; stepping by that would never reach x =
    // 10.
    thin->makeWaveLine(QRectF(0, 0, 10, 0));
    QVERIFY(!thin->path().isEmpty());
}

void TestShapeOutlines::segmentLineEnds()
{
    useParams(3, Qt::red);
    auto *segment = new BPath(ToolSelection::T_LINE_SEGMENT);
    m_scene->addItem(segment);
    segment->makeSegmentLine(QRectF(0, 0, 50, 0));
    QCOMPARE(segment->brush().style(), Qt::SolidPattern);
    QCOMPARE(segment->brush().color(), QColor(Qt::red));
    // The end marks reach 1.5 pen widths to either side, 3 * 1.5 = 4.5, while the line between
    // them is thinner, so the same height at x = 25 is outside.
    QVERIFY(segment->path().contains(QPointF(0, 4.5)));
    QVERIFY(segment->path().contains(QPointF(50, -4.5)));
    QVERIFY(!segment->path().contains(QPointF(25, 4.5)));
}

void TestShapeOutlines::arrowHead()
{
    const QPainterPath head = arrowHeadPath(10, QLineF(0, 0, 100, 0));
    QCOMPARE(head.elementCount(), 4);
    QVERIFY(near(head.elementAt(0), QPointF(100, 0)));
    // Two strokes back from the tip, 30 degrees either side of the line.
    QVERIFY(near(head.elementAt(1), QPointF(100 - 10 * std::cos(M_PI / 6), -5)));
    QVERIFY(near(head.elementAt(3), QPointF(100 - 10 * std::cos(M_PI / 6), 5)));
    // A line without length has no direction to divide out, and the head must still not get
    // coordinates that are not numbers.
    const QPainterPath still = arrowHeadPath(10, QLineF(5, 5, 5, 5));
    QVERIFY(!std::isnan(still.boundingRect().width()));

    auto *arrow = new BPath(ToolSelection::T_LINE_ARROW);
    m_scene->addItem(arrow);
    arrow->makeArrowLine(QRectF(0, 0, 100, 0));
    // Two elements for the shaft and the four of the head.
    QCOMPARE(arrow->path().elementCount(), 6);
}

void TestShapeOutlines::circleFollowsWidth()
{
    auto *circle = new BPath(ToolSelection::T_SHAPE_CIRCLE);
    m_scene->addItem(circle);
    circle->makeCircle(QRectF(0, 0, 41, 100));
    // The radius is half the width cut to a whole number, 20 rather than 20.5. The height only
    // places the centre, (20.5, 50), which gives the corner (0.5, 30).
    QCOMPARE(circle->path().boundingRect(), QRectF(0.5, 30, 40, 40));
    QCOMPARE(circle->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(circle->pen().joinStyle(), Qt::RoundJoin);
}

void TestShapeOutlines::arcAndPie()
{
    auto *pie = new BPath(ToolSelection::T_SHAPE_PIE);
    m_scene->addItem(pie);
    pie->setPie(QRectF(0, 0, 100, 100), 0, 90);
    QVERIFY(near(pie->path().elementAt(0), QPointF(50, 50)));
    QVERIFY(near(pie->path().elementAt(1), QPointF(100, 50)));
    // The rectangle kept is that of the quarter drawn, not the full circle's rectangle passed in.
    QCOMPARE(pie->shapeRect(), pie->path().boundingRect());
    QVERIFY(pie->path().contains(QPointF(70, 30)));

    auto *arc = new BPath(ToolSelection::T_SHAPE_ARC);
    m_scene->addItem(arc);
    arc->setArc(QRectF(0, 0, 100, 100), 90, 90);
    // Angles start at three o'clock and run anticlockwise, so 90 degrees is the top. Unlike the
    // pie, the arc does not begin at the centre.
    QVERIFY(near(arc->path().elementAt(0), QPointF(50, 0)));
}

void TestShapeOutlines::rotatedAndMirroredTriangles()
{
    const QRectF rect(0, 0, 100, 50);
    const Points left = cornersOf(trianglePath(rect, 0, true));
    QVERIFY(near(left.at(0), QPointF(0, 25)));
    const Points turned = cornersOf(trianglePath(rect, 180, false));
    QVERIFY(near(turned.at(0), QPointF(50, 50)));
    // Flipped both ways, the upright order of top left, bottom left, bottom right becomes bottom
    // right, top right, top left.
    const Points mirrored = cornersOf(rightTrianglePath(rect, true, true));
    QVERIFY(near(mirrored.at(0), QPointF(100, 50)));
    QVERIFY(near(mirrored.at(2), QPointF(0, 0)));
    QVERIFY(near(cornersOf(parallelogramPath(rect, true)).at(0), QPointF(100, 0)));
    // Corner 3 is the bottom left one when upright; turned upside down it lands at the top left.
    QVERIFY(near(cornersOf(trapezoidPath(rect, true)).at(3), QPointF(0, 0)));
}

TAVRIN_TEST_MAIN(TestShapeOutlines)
#include "tst_shapeoutlines.moc"
