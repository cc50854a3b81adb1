/*
 * Builds the outlines of lines, geometric shapes and flow-chart symbols from a rectangle.
 * makeShapeOutline() picks the builder by object type; most builders pass their path to
 * applyShapeOutline(), which can record the rectangle in m_shapeInitRect and then sets the path.
 * That rectangle is what paint() hands back to the parallel, wave and segment builders when the
 * pen width no longer matches m_lastWidth. Arcs and pies need angles, so they are not reached
 * through the type switch.
 */
#include "bpath.h"

#include "shapeoutlines.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {
constexpr int kArrowHeadExtra = 15;
constexpr double kParallelGapFactor = 2.0;
constexpr double kParallelGapExtra = 8.0;
constexpr double kSegmentEndExtra = 2.0;
constexpr double kWaveSegmentFactor = 6.0;

// Steep lines get their twin beside them, flat ones below them.
bool isSteep(double angle)
{
    return (angle > 45 && angle < 135) || (angle > 225 && angle < 315);
}
} // namespace

// The stored rectangle is shifted by the item's scene position: for an item at (100, 50) a
// rectangle at (120, 80) is kept at (20, 30). The outline is passed on unshifted. With keepRect
// false the rectangle from an earlier call stays, which matters when rect is that very rectangle.
void BPath::applyShapeOutline(const QRectF &rect, const QPainterPath &outline, bool keepRect)
{
    if (keepRect)
        m_shapeInitRect = rect.translated(-scenePos());
    setPath(outline);
}

// Returns false and leaves the path alone for a type without a case. Options such as mirror, flip
// or rotation keep their declared defaults here, so a mirrored variant needs a direct call to its
// builder. A new shape type needs a case here to be built from a rectangle.
bool BPath::makeShapeOutline(const QRectF &rect)
{
    switch (objectType()) {
    case ToolSelection::T_LINE_LINE:
    case ToolSelection::T_FLOWSHAPE_LINE:
        makeLine(rect);
        break;
    case ToolSelection::T_LINE_ARC:
        makeArcLine(rect);
        break;
    case ToolSelection::T_LINE_ARROW:
        makeArrowLine(rect);
        break;
    case ToolSelection::T_LINE_DOT:
        makeDotLine(rect);
        break;
    case ToolSelection::T_LINE_PARALLEL:
        makeParallelLines(rect);
        break;
    case ToolSelection::T_LINE_SEGMENT:
        makeSegmentLine(rect);
        break;
    case ToolSelection::T_LINE_WAVE:
        makeWaveLine(rect);
        break;
    case ToolSelection::T_SHAPE_CIRCLE:
        makeCircle(rect);
        break;
    case ToolSelection::T_SHAPE_ELLIPSE:
        makeEllipse(rect);
        break;
    case ToolSelection::T_SHAPE_HEXAGON:
        makeHexagon(rect);
        break;
    case ToolSelection::T_SHAPE_PARALLELOGRAM:
        makeParallelogram(rect);
        break;
    case ToolSelection::T_SHAPE_PENTACLE:
        makePentacle(rect);
        break;
    case ToolSelection::T_SHAPE_PENTAGON:
        makePentagon(rect);
        break;
    case ToolSelection::T_SHAPE_RECTANGLE:
    case ToolSelection::T_FLOWSHAPE_PROCESS:
        makeRectangle(rect);
        break;
    case ToolSelection::T_SHAPE_RIGHT_TRIANGLE:
        makeRightTriangle(rect);
        break;
    case ToolSelection::T_SHAPE_TRAPEZOIDAL:
        makeTrapezoid(rect);
        break;
    case ToolSelection::T_SHAPE_TRIANGLE:
        makeTriangle(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_TERMINATOR:
        makeFlowTerminator(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_CONNECTOR:
        makeFlowConnector(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_MANUAL_LOOP:
        makeFlowManualLoop(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_MANUAL_INPUT:
        makeFlowManualInput(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_DECISION:
        makeFlowDecision(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_DATA:
        makeFlowData(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_DELAY:
        makeFlowDelay(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_PREPARATION:
        makeFlowPreparation(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_STORED_DATA:
        makeFlowStoredData(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_DOCUMENT:
        makeFlowDocument(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_LOOP_START:
        makeFlowLoopStart(rect);
        break;
    case ToolSelection::T_FLOWSHAPE_LOOP_END:
        makeFlowLoopEnd(rect);
        break;
    default:
        return false;
    }
    return true;
}

// Lines.

void BPath::makeLine(const QRectF &rect, bool mirror)
{
    QPainterPath line;
    // The corners are used as they stand, without normalizing, so a rectangle with negative width
    // or height gives a line running left or up. Mirroring selects the other diagonal.
    if (mirror) {
        line.moveTo(rect.bottomLeft());
        line.lineTo(rect.topRight());
    } else {
        line.moveTo(rect.topLeft());
        line.lineTo(rect.bottomRight());
    }
    applyShapeOutline(rect, line);
}

void BPath::makeDotLine(const QRectF &rect)
{
    // The dots come from the pen style chosen at construction.
    QPainterPath line;
    line.moveTo(rect.topLeft());
    line.lineTo(rect.bottomRight());
    applyShapeOutline(rect, line);
}

void BPath::makeArcLine(const QRectF &rect)
{
    QPainterPath arc;
    arc.moveTo(rect.topLeft());
    // With the top right corner as control point the curve leaves horizontally and arrives
    // vertically. In a 100 x 100 rectangle at the origin its midpoint is (75, 25).
    arc.quadTo(rect.topRight(), rect.bottomRight());
    applyShapeOutline(rect, arc);
}

void BPath::makeArrowLine(const QRectF &rect)
{
    // The head grows with the pen: a width of 5 asks for a size of 20.
    QPainterPath arrow = arrowHeadPath(pen().width() + kArrowHeadExtra,
                                       QLineF(rect.topLeft(), rect.bottomRight()));
    // Starts a new subpath, so the shaft is not joined to the last point of the head.
    arrow.moveTo(rect.topLeft());
    arrow.lineTo(rect.bottomRight());
    applyShapeOutline(rect, arrow);
}

void BPath::makeParallelLines(const QRectF &rect)
{
    // Records the width this spacing belongs to; paint() compares it with the pen and calls again
    // after a change.
    m_lastWidth = pen().widthF();
    // The cast drops the fraction: a pen of 3 gives a gap of 14, a pen of 2.3 gives 12.6 and so
    // 12.
    const int gap = static_cast<int>(kParallelGapFactor * pen().widthF() + kParallelGapExtra);
    const QLineF probe(rect.x(), rect.y() + gap, rect.x() + rect.width(),
                       rect.y() + rect.height() + gap);
    // Moving a vertical line down would lay the twin over the original, so steep lines are moved
    // sideways. Exactly 45 degrees counts as flat. The probe's own shift has no effect on its
    // angle.
    const QPointF offset = isSteep(probe.angle()) ? QPointF(gap, 0) : QPointF(0, gap);
    QPainterPath lines;
    lines.moveTo(rect.topLeft());
    lines.lineTo(rect.bottomRight());
    lines.moveTo(rect.topLeft() + offset);
    lines.lineTo(rect.bottomRight() + offset);
    // Stored as given, unlike in applyShapeOutline(): paint() feeds this rectangle back in, and a
    // shift by the scene position would add up with each rebuild.
    m_shapeInitRect = rect;
    setPath(lines);
}

void BPath::makeSegmentLine(const QRectF &rect)
{
    // The discs at both ends are part of the path, so they need a solid brush in the pen's colour
    // to look filled.
    setBrushStyle(Qt::SolidPattern);
    setBrushColor(pen().color());
    // The discs stand out on both sides of the line: a pen of 4 gives a radius of 6, against the 2
    // that the line itself covers.
    const double radius = pen().widthF() + kSegmentEndExtra;
    QPainterPath segment;
    segment.moveTo(rect.topLeft());
    segment.lineTo(rect.bottomRight());
    segment.addEllipse(rect.topLeft(), radius, radius);
    segment.addEllipse(rect.bottomRight(), radius, radius);
    m_lastWidth = pen().widthF();
    // The rectangle is recorded only while the user is drawing. A later rebuild from paint()
    // passes m_shapeInitRect itself, which is already shifted.
    applyShapeOutline(rect, segment, m_drawing);
}

void BPath::makeWaveLine(const QRectF &rect)
{
    QLineF line(rect.topLeft(), rect.bottomRight());
    // A pen without width would make waves without length, and the loop would never end.
    double segmentLength = kWaveSegmentFactor * pen().widthF();
    if (!(segmentLength > 0))
        segmentLength = 1.0;
    // A line shorter than one wave is stretched in its own direction to hold a whole one; its
    // start point stays.
    if (line.length() < segmentLength)
        line.setLength(segmentLength);
    // The count may be a fraction, and the last wave is not shortened. A pen of 2 makes waves of
    // 12; a line of 100 then has 8.33 of them, the step is 0.12, and nine passes end at t = 1.08,
    // that is at 108.
    double count = line.length() / segmentLength;
    if (!(count > 0))
        count = 1;
    const double step = 1.0 / count;

    QPainterPath wave;
    wave.moveTo(line.p1());
    double side = -1.0;
    for (double t = 0.0; t < 1.0;) {
        const QPointF a = line.pointAt(t);
        t += step;
        const QPointF b = line.pointAt(t);
        const QLineF chord(a, b);
        const QPointF middle = (a + b) / 2.0;
        const QLineF normal = chord.normalVector().unitVector();
        const QPointF direction = normal.p2() - normal.p1();
        // The control point lies one chord length off the middle, alternately on either side. A
        // quadratic curve rises half as far as its control point, so a chord of 12 gives a bulge
        // of 6.
        const QPointF control = middle + side * chord.length() * direction;
        wave.quadTo(control, b);
        side = -side;
    }
    m_lastWidth = pen().widthF();
    // As with the segment line, a rebuild after drawing must not shift the stored rectangle again.
    if (m_drawing)
        m_shapeInitRect = rect.translated(-scenePos());
    setPath(wave, false);
}

// Closed shapes.

void BPath::makeCircle(const QRectF &rect)
{
    setPenCapStyle(Qt::SquareCap);
    setPenJoinStyle(Qt::RoundJoin);
    // The radius is cut to a whole number and comes from the width alone; the height only places
    // the centre. A 101 x 60 rectangle gives a circle of diameter 100 about its middle, which
    // reaches beyond it above and below.
    const int half = static_cast<int>(rect.width() / 2.0);
    const QRectF square(rect.x() + rect.width() / 2.0 - half, rect.y() + rect.height() / 2.0 - half,
                        2 * half, 2 * half);
    applyShapeOutline(rect, ellipsePath(square));
}

namespace {
// The point of the angle on the circle of half the rectangle's width about its centre.
QPointF pointOnCircle(const QRectF &rect, qreal degrees)
{
    const qreal radius = rect.width() / 2.0;
    const qreal radians = qDegreesToRadians(degrees);
    // Angles run counter-clockwise while y grows downward, hence the minus sign: 90 degrees in a
    // 100 x 100 rectangle at the origin is (50, 0). Height is not used for the radius, so the
    // point lies on the curve drawn by arcTo() when the rectangle is square.
    return rect.center() + QPointF(radius * qCos(radians), -radius * qSin(radians));
}
} // namespace

void BPath::makeArc(const QRectF &rect, qreal startAngle, qreal spanAngle)
{
    // A rectangle dragged to the left or upward has negative sizes; normalizing makes the angles
    // mean the same in each drag direction.
    const QRectF square = rect.normalized();
    QPainterPath arc;
    // arcTo() first draws a line from the current point to the start of the arc, so the path must
    // already stand there or a stray line would appear.
    arc.moveTo(pointOnCircle(square, startAngle));
    arc.arcTo(square, startAngle, spanAngle);
    applyShapeOutline(square, arc);
}

void BPath::makePie(const QRectF &rect, qreal startAngle, qreal spanAngle)
{
    const QRectF square = rect.normalized();
    QPainterPath pie;
    // The order forms one closed wedge: centre, first radius, arc, and back along the second
    // radius.
    pie.moveTo(square.center());
    pie.lineTo(pointOnCircle(square, startAngle));
    pie.arcTo(square, startAngle, spanAngle);
    pie.lineTo(square.center());
    applyShapeOutline(square, pie);
}

void BPath::makeEllipse(const QRectF &rect)
{
    // The square cap also means that paint() does not cut this outline to the exposed area but
    // draws it whole.
    setPenCapStyle(Qt::SquareCap);
    setPenJoinStyle(Qt::RoundJoin);
    applyShapeOutline(rect, ellipsePath(rect));
}

void BPath::makeHexagon(const QRectF &rect)
{
    applyShapeOutline(rect, hexagonPath(rect));
}

void BPath::makeParallelogram(const QRectF &rect, bool mirror)
{
    applyShapeOutline(rect, parallelogramPath(rect, mirror));
}

void BPath::makePentacle(const QRectF &rect, bool flip)
{
    applyShapeOutline(rect, pentaclePath(rect, flip));
}

void BPath::makePentagon(const QRectF &rect, bool flip)
{
    applyShapeOutline(rect, pentagonPath(rect, flip));
}

void BPath::makeRectangle(const QRectF &rect)
{
    applyShapeOutline(rect, rectanglePath(rect));
}

void BPath::makeRightTriangle(const QRectF &rect, bool mirrorHorizontal, bool mirrorVertical)
{
    applyShapeOutline(rect, rightTrianglePath(rect, mirrorHorizontal, mirrorVertical));
}

void BPath::makeTrapezoid(const QRectF &rect, bool flip)
{
    applyShapeOutline(rect, trapezoidPath(rect, flip));
}

void BPath::makeTriangle(const QRectF &rect, double rotation, bool pointLeft)
{
    applyShapeOutline(rect, trianglePath(rect, rotation, pointLeft));
}

// Flow-chart symbols.

void BPath::makeFlowTerminator(const QRectF &rect)
{
    applyShapeOutline(rect, flowTerminatorPath(rect));
}

void BPath::makeFlowConnector(const QRectF &rect)
{
    // Unlike makeCircle() this follows both sides of the rectangle, so an 80 x 40 one gives an
    // oval, and unlike makeEllipse() it leaves the pen's cap and join alone.
    applyShapeOutline(rect, ellipsePath(rect));
}

void BPath::makeFlowData(const QRectF &rect)
{
    applyShapeOutline(rect, flowDataPath(rect));
}

void BPath::makeFlowDecision(const QRectF &rect)
{
    applyShapeOutline(rect, flowDecisionPath(rect));
}

void BPath::makeFlowDelay(const QRectF &rect)
{
    applyShapeOutline(rect, flowDelayPath(rect));
}

void BPath::makeFlowDocument(const QRectF &rect)
{
    applyShapeOutline(rect, flowDocumentPath(rect));
}

void BPath::makeFlowLoopStart(const QRectF &rect)
{
    applyShapeOutline(rect, flowLoopStartPath(rect));
}

void BPath::makeFlowLoopEnd(const QRectF &rect)
{
    applyShapeOutline(rect, flowLoopEndPath(rect));
}

void BPath::makeFlowManualInput(const QRectF &rect)
{
    applyShapeOutline(rect, flowManualInputPath(rect));
}

void BPath::makeFlowManualLoop(const QRectF &rect)
{
    applyShapeOutline(rect, flowManualLoopPath(rect));
}

void BPath::makeFlowPreparation(const QRectF &rect)
{
    applyShapeOutline(rect, flowPreparationPath(rect));
}

void BPath::makeFlowStoredData(const QRectF &rect)
{
    applyShapeOutline(rect, flowStoredDataPath(rect));
}

// Arcs and pies.

void BPath::setArc(const QRectF &rect, double startAngle, double sweepAngle)
{
    // std::sin() works in a system where y grows downward, so the sign is turned: 90 degrees
    // becomes -90 and the start lies above the centre. The width serves for both axes, which fits
    // arcTo() when rect is square.
    const double theta = -startAngle * M_PI / 180.0;
    const QPointF center = rect.center();
    const QPointF start(center.x() + std::cos(theta) * rect.width() / 2.0,
                        center.y() + std::sin(theta) * rect.width() / 2.0);
    QPainterPath arc;
    arc.moveTo(start);
    arc.arcTo(rect, startAngle, sweepAngle);
    // What is stored is the extent of the drawn arc, unshifted, not the rectangle of the full
    // circle. From 0 over 90 degrees in a 100 x 100 rectangle at the origin it is the upper right
    // quarter, (50, 0) with size 50 x 50.
    m_shapeInitRect = arc.boundingRect();
    setPath(arc);
}

void BPath::setPie(const QRectF &rect, double startAngle, double sweepAngle)
{
    const double theta = -startAngle * M_PI / 180.0;
    const QPointF center = rect.center();
    const QPointF start(center.x() + std::cos(theta) * rect.width() / 2.0,
                        center.y() + std::sin(theta) * rect.width() / 2.0);
    QPainterPath pie;
    pie.moveTo(center);
    pie.lineTo(start);
    pie.arcTo(rect, startAngle, sweepAngle);
    // Returning to the centre makes the second radius part of the outline, so that it is stroked
    // like the first.
    pie.lineTo(center);
    // As in setArc() the stored extent is that of the shape, here including the centre: a half pie
    // from 0 over 180 degrees in the same rectangle gives (0, 0) with size 100 x 50.
    m_shapeInitRect = pie.boundingRect();
    setPath(pie);
}
