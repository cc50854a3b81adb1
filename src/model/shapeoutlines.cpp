/*
 * Builds painter paths for shapes and flow-chart symbols from a rectangle, without keeping state.
 * Straight-edged symbols mostly give their corners as fractions that polygonOf() scales, and
 * mirrored or turned variants transform the finished path. Curved symbols use quadratic curves,
 * which reach only halfway from the chord to the control point, so control points may lie outside
 * the rectangle. Coordinates follow the screen, with y growing downwards, which is why the
 * pentagon and the star subtract sines to go up.
 */
#include "shapeoutlines.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {
// Corners as fractions of the rectangle: (x + fx * w, y + fy * h).
QPainterPath polygonOf(const QRectF &rect, std::initializer_list<QPointF> fractions)
{
    // Negative sizes need no special case: with x 100, width -40 and fraction 0.2 the corner lands
    // at 92, still inside the dragged area.
    QPolygonF polygon;
    for (const QPointF &f : fractions)
        polygon << QPointF(rect.x() + f.x() * rect.width(), rect.y() + f.y() * rect.height());
    QPainterPath path;
    path.addPolygon(polygon);
    // addPolygon() leaves the outline open; closing it adds the last edge, and a pen joins it
    // there like at the other corners.
    path.closeSubpath();
    return path;
}

QPainterPath closedPolygon(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// With x 10 and width 100 the shift is 120, so 10 and 110 trade places and the shape stays in its
// rectangle.
QTransform mirrorX(const QRectF &rect)
{
    // x -> 2 x0 + w - x
    return QTransform(-1, 0, 0, 1, 2 * rect.x() + rect.width(), 0);
}

QTransform mirrorY(const QRectF &rect)
{
    // y -> 2 y0 + h - y
    return QTransform(1, 0, 0, -1, 0, 2 * rect.y() + rect.height());
}

double sinDeg(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

double cosDeg(double degrees)
{
    return std::cos(qDegreesToRadians(degrees));
}
} // namespace

QPainterPath rectanglePath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath ellipsePath(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath hexagonPath(const QRectF &rect)
{
    return polygonOf(rect, {{0.2, 0}, {0.8, 0}, {1, 0.5}, {0.8, 1}, {0.2, 1}, {0, 0.5}});
}

QPainterPath parallelogramPath(const QRectF &rect, bool mirror)
{
    // The top edge starts at the left and the bottom edge ends at the right; mirroring makes the
    // shape lean the other way.
    const QPainterPath path = polygonOf(rect, {{0, 0}, {0.8, 0}, {1, 1}, {0.2, 1}});
    return mirror ? mirrorX(rect).map(path) : path;
}

QPainterPath trapezoidPath(const QRectF &rect, bool flip)
{
    const QPainterPath path = polygonOf(rect, {{0.2, 0}, {0.8, 0}, {1, 1}, {0, 1}});
    return flip ? mirrorY(rect).map(path) : path;
}

QPainterPath trianglePath(const QRectF &rect, double rotation, bool pointLeft)
{
    QPainterPath path = pointLeft ? polygonOf(rect, {{0, 0.5}, {1, 1}, {1, 0}})
                                  : polygonOf(rect, {{0.5, 0}, {0, 1}, {1, 1}});
    if (!qFuzzyIsNull(rotation)) {
        const QPointF center = rect.center();
        QTransform turn;
        // Qt applies the last call first: the centre moves to the origin, the turn happens, and
        // the centre moves back. In a 100 by 60 rectangle at the origin, a turn of 90 takes the
        // apex from (50, 0) to (80, 30). The size is not fitted again, so a turned triangle may
        // leave the rectangle.
        turn.translate(center.x(), center.y());
        turn.rotate(rotation);
        turn.translate(-center.x(), -center.y());
        path = turn.map(path);
    }
    return path;
}

QPainterPath rightTrianglePath(const QRectF &rect, bool mirrorHorizontal, bool mirrorVertical)
{
    QPainterPath path = polygonOf(rect, {{0, 0}, {0, 1}, {1, 1}});
    // Both mirrors together amount to a half turn about the centre, so their order does not
    // matter.
    if (mirrorHorizontal)
        path = mirrorX(rect).map(path);
    if (mirrorVertical)
        path = mirrorY(rect).map(path);
    return path;
}

QPainterPath pentagonPath(const QRectF &rect, bool flip)
{
    const double x = rect.x();
    const double y = rect.y();
    // The full width, cut to a whole number, is the distance from centre to corner, so the
    // pentagon spreads well beyond the rectangle.
    const int radius = static_cast<int>(rect.width());
    QPolygonF polygon;
    // Angles run counter-clockwise from the top corner at 90 degrees, 72 degrees apart.
    for (double angle : {90.0, 162.0, 234.0, 306.0, 18.0})
        polygon << QPointF(x + radius * cosDeg(angle), y - radius * sinDeg(angle));
    const QPainterPath path = closedPolygon(polygon);
    // Mirrors about the centre's height, not the rectangle's middle: with y 50 and radius 40 the
    // top corner moves from 10 to 90.
    return flip ? QTransform(1, 0, 0, -1, 0, 2 * y).map(path) : path;
}

QPainterPath pentaclePath(const QRectF &rect, bool flip)
{
    const double x = rect.x();
    const double y = rect.y();
    // The inner corners lie on a circle of radius r and form a pentagon with sides 2 r sin 36.
    // Each tip is an equilateral triangle standing on such a side, so R adds the triangle's height
    // to the side's distance from the centre, r cos 36. A width of 100 gives r 50 and R 91.
    const int r = static_cast<int>(rect.width() / 2.0);
    const int R = static_cast<int>(r * cosDeg(36) + 2 * r * sinDeg(36) * sinDeg(60));
    QPolygonF polygon;
    // Outer and inner corners must alternate, clockwise from the top tip; another order would make
    // the outline cross itself.
    polygon << QPointF(x, y - R) << QPointF(x + r * cosDeg(54), y - r * sinDeg(54))
            << QPointF(x + R * cosDeg(18), y - R * sinDeg(18))
            << QPointF(x + r * cosDeg(18), y + r * sinDeg(18))
            << QPointF(x + R * cosDeg(54), y + R * sinDeg(54)) << QPointF(x, y + r)
            << QPointF(x - R * cosDeg(54), y + R * sinDeg(54))
            << QPointF(x - r * cosDeg(18), y + r * sinDeg(18))
            << QPointF(x - R * cosDeg(18), y - R * sinDeg(18))
            << QPointF(x - r * cosDeg(54), y - r * sinDeg(54));
    const QPainterPath path = closedPolygon(polygon);
    return flip ? QTransform(1, 0, 0, -1, 0, 2 * y).map(path) : path;
}

QPainterPath arrowHeadPath(int size, const QLineF &line)
{
    const QPointF end = line.p2();
    const double length = line.length();
    // A line without length has no direction; its head points right rather than nowhere.
    double alpha = length > 0.0 ? std::acos((end.x() - line.p1().x()) / length) : 0.0;
    // acos() only covers 0 to 180 degrees and cannot tell up from down, so a line going down the
    // screen takes the mirrored angle. A line straight down gives 90, which becomes 270.
    if (end.y() - line.p1().y() >= 0)
        alpha = 2 * M_PI - alpha;
    // Both strokes run back from the tip at 30 degrees to the line. For size 10 and a line
    // pointing right, they end 8.66 to the left of the tip, 5 above and 5 below.
    const QPointF head1
            = end - size * QPointF(std::sin(alpha + M_PI / 3), std::cos(alpha + M_PI / 3));
    const QPointF head2 = end
                          - size
                                    * QPointF(std::sin(alpha + M_PI - M_PI / 3),
                                              std::cos(alpha + M_PI - M_PI / 3));
    QPainterPath path;
    path.moveTo(end);
    path.lineTo(head1);
    path.moveTo(end);
    path.lineTo(head2);
    return path;
}

QPainterPath flowTerminatorPath(const QRectF &rect)
{
    QPainterPath path;
    // The vertical radius also follows the width, and Qt limits it to half the height. A 200 by 60
    // symbol asks for 50 and 100 and gets 50 and 30, so its ends are fully round.
    path.addRoundedRect(rect, 0.25 * rect.width(), 0.5 * rect.width(), Qt::AbsoluteSize);
    return path;
}

QPainterPath flowDataPath(const QRectF &rect)
{
    return polygonOf(rect, {{1, 0}, {5.0 / 6, 1}, {0, 1}, {1.0 / 6, 0}});
}

QPainterPath flowDecisionPath(const QRectF &rect)
{
    return polygonOf(rect, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}});
}

QPainterPath flowDelayPath(const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + 0.8 * w, y);
    // The curve's middle lies at 0.25 * 0.8 + 0.5 * 1.2 + 0.25 * 0.8 = 1.0 of the width, just
    // touching the right edge.
    path.quadTo(x + 1.2 * w, y + h / 2, x + 0.8 * w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    return path;
}

QPainterPath flowDocumentPath(const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w, y + 0.9 * h);
    // The wave rises to 0.8 of the height and then dips to exactly 1.0, the bottom edge. Both
    // control points lie on one line through the middle point, so the halves meet without a kink.
    path.quadTo(x + 0.75 * w, y + 0.7 * h, x + 0.5 * w, y + 0.9 * h);
    path.quadTo(x + 0.25 * w, y + 1.1 * h, x, y + 0.9 * h);
    path.closeSubpath();
    return path;
}

QPainterPath flowLoopStartPath(const QRectF &rect)
{
    // The upper corners are cut by an eighth of the width and a quarter of the height; the loop
    // end has the same cuts at the bottom.
    return polygonOf(rect, {{1.0 / 8, 0}, {7.0 / 8, 0}, {1, 0.25}, {1, 1}, {0, 1}, {0, 0.25}});
}

QPainterPath flowLoopEndPath(const QRectF &rect)
{
    return polygonOf(rect, {{0, 0}, {1, 0}, {1, 0.75}, {7.0 / 8, 1}, {1.0 / 8, 1}, {0, 0.75}});
}

QPainterPath flowManualInputPath(const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // The slant follows the width, so a wide symbol keeps a gentle slope.
    return closedPolygon(QPolygonF(
            {QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h), QPointF(x, y + w / 4)}));
}

QPainterPath flowManualLoopPath(const QRectF &rect)
{
    return polygonOf(rect, {{0, 0}, {1, 0}, {7.0 / 8, 1}, {1.0 / 8, 1}});
}

QPainterPath flowPreparationPath(const QRectF &rect)
{
    return polygonOf(rect,
                     {{1.0 / 6, 0}, {5.0 / 6, 0}, {1, 0.5}, {5.0 / 6, 1}, {1.0 / 6, 1}, {0, 0.5}});
}

QPainterPath flowStoredDataPath(const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPainterPath path;
    path.moveTo(x + w, y);
    // Both sides bow to the left by 0.15 of the width: the right one reaches in to 0.85, the left
    // one out to 0, the rectangle's edge.
    path.quadTo(x + 0.7 * w, y + h / 2, x + w, y + h);
    path.lineTo(x + 0.15 * w, y + h);
    path.quadTo(x - 0.15 * w, y + h / 2, x + 0.15 * w, y);
    path.closeSubpath();
    return path;
}
