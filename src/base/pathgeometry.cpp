#include "pathgeometry.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kOriginTolerance = 1e-12;
constexpr double kMinimumStrokeWidth = 1e-8;
constexpr double kMostPathPoints = 1 << 20;
// Each point on a curve walks the whole path again, measuring its curves; past this many
// steps, or on curves longer than any drawn by hand, the curves are flattened first.
constexpr double kMostCurveSteps = 1e5;
constexpr double kLongestMeasuredCurve = 1e4;
// Points per flattened curve: one every two pixels up to this, so that a curve from a
// document spanning a whole page cannot take gigabytes.
constexpr int kMostCurvePoints = 256;

bool isOrigin(const QPointF &point)
{
    return std::abs(point.x()) < kOriginTolerance && std::abs(point.y()) < kOriginTolerance;
}

// Adds the elements of path to result, sampling curves into lines.
void addFlattened(QPainterPath &result, const QPainterPath &path, bool skipOriginMoves)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (skipOriginMoves && isOrigin(element))
                break;
            result.moveTo(element);
            break;
        case QPainterPath::LineToElement:
            result.lineTo(element);
            break;
        case QPainterPath::CurveToElement: {
            const QPointF start = i > 0 ? QPointF(path.elementAt(i - 1)) : QPointF();
            const QPointF control1 = element;
            QPointF control2;
            QPointF end;
            if (i + 1 < count && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement) {
                control2 = path.elementAt(i + 1);
                if (i + 2 < count
                    && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                    end = path.elementAt(i + 2);
                    i += 2;
                } else {
                    i += 1;
                }
            }
            const QVector<QPointF> points = curvePoints(start, control1, control2, end);
            for (const QPointF &point : points)
                result.lineTo(point);
            break;
        }
        case QPainterPath::CurveToDataElement:
            // Only reached for data without its curve element; it carries no segment of its own.
            break;
        }
    }
}
} // namespace

double pathPercentAtPoint(const QPainterPath &path, const QPointF &point)
{
    if (path.elementCount() == 0)
        return -1.0;
    const double total = path.length();
    // A path without length has no position along it; dividing would give NaN.
    if (qFuzzyIsNull(total))
        return -1.0;

    double running = 0.0;
    QPointF previous(0.0, 0.0);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF here = element;
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (qFuzzyCompare(here.x(), point.x()) && qFuzzyCompare(here.y(), point.y()))
                return running / total;
            break;
        case QPainterPath::CurveToElement:
            return -1.0;
        case QPainterPath::LineToElement: {
            const QLineF segment(previous, here);
            const QLineF toPoint(previous, point);
            if (qFuzzyCompare(segment.angle(), toPoint.angle())
                && toPoint.length() <= segment.length())
                return (running + toPoint.length()) / total;
            running += segment.length();
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        previous = here;
    }
    return -1.0;
}

QVector<QPointF> curvePoints(const QPointF &start, const QPointF &control1, const QPointF &control2,
                             const QPointF &end)
{
    const bool quadratic = isOrigin(end);
    const QPointF last = quadratic ? control2 : end;
    const int n = static_cast<int>(std::min<double>(
            kMostCurvePoints,
            std::max(std::abs(start.x() - last.x()), std::abs(start.y() - last.y())) / 2.0));

    QVector<QPointF> points;
    if (n <= 0) {
        points.append(start);
        return points;
    }
    points.reserve(n + 1);
    // The parameter comes from an integer count: summed steps drift and can miss t = 1, and
    // the stroke would then stop short of the curve's end point.
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? 1.0 : double(i) / n;
        const double u = 1.0 - t;
        if (quadratic)
            points.append(start * (u * u) + control1 * (2.0 * t * u) + control2 * (t * t));
        else
            points.append(start * (u * u * u) + control1 * (3.0 * t * u * u)
                          + control2 * (3.0 * t * t * u) + end * (t * t * t));
    }
    return points;
}

QPainterPath flattenPath(const QPainterPath &path)
{
    QPainterPath result;
    addFlattened(result, path, false);
    return result;
}

QPainterPath appendFlattened(const QPainterPath &base, const QPainterPath &path,
                             bool skipOriginMoves)
{
    QPainterPath result = base;
    addFlattened(result, path, skipOriginMoves);
    return result;
}

QVector<QPointF> pointsAlongPath(const QPainterPath &path, double spacing)
{
    QVector<QPointF> points;
    if (path.isEmpty() || !(spacing > 0.0))
        return points;
    const double total = path.length();
    // A path from a document may be longer than any stroke drawn by hand; its points are
    // spread wider rather than grow without end.
    if (total / spacing > kMostPathPoints)
        spacing = total / kMostPathPoints;
    bool hasCurves = false;
    for (int i = 0; i < path.elementCount() && !hasCurves; ++i)
        hasCurves = path.elementAt(i).type == QPainterPath::CurveToElement;
    if (hasCurves
        && (total > kLongestMeasuredCurve
            || total / spacing * path.elementCount() > kMostCurveSteps))
        return pointsAlongPath(flattenPath(path), spacing);
    if (hasCurves || qFuzzyIsNull(total)) {
        for (double d = 0.0; d <= total; d += spacing)
            points.append(path.pointAtPercent(path.percentAtLength(d)));
        return points;
    }

    points.reserve(static_cast<int>(total / spacing) + 1);
    double target = 0.0;
    double walked = 0.0;
    QPointF previous = path.elementAt(0);
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF here = element;
        if (element.type == QPainterPath::LineToElement) {
            const double length = QLineF(previous, here).length();
            if (length > 0.0) {
                while (target <= walked + length && target <= total) {
                    points.append(previous + (here - previous) * ((target - walked) / length));
                    target += spacing;
                }
                walked += length;
            }
        }
        previous = here;
    }
    return points;
}

QPainterPath strokedOutline(const QPainterPath &path, const QPen &pen)
{
    if (path.isEmpty())
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setWidth(pen.widthF() > 0.0 ? pen.widthF() : kMinimumStrokeWidth);
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath outline = stroker.createStroke(path);
    outline.addPath(path);
    return outline;
}
