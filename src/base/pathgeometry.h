#ifndef PATHGEOMETRY_H
#define PATHGEOMETRY_H

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QVector>

// Plane geometry of painter paths shared by the page objects, the board and the codecs.

// Fraction of the path's length from its start to the point, for a path of moves and lines;
// -1 when the point lies on no segment, the path holds a curve before it or has no length.
double pathPercentAtPoint(const QPainterPath &path, const QPointF &point);

// Points along a cubic curve from start to end, about one every two units of travel. An end
// at (0, 0) stands for a three-point (quadratic) curve through start, control1 and control2.
QVector<QPointF> curvePoints(const QPointF &start, const QPointF &control1, const QPointF &control2,
                             const QPointF &end);

// The path with every curve replaced by lines through points sampled on it.
QPainterPath flattenPath(const QPainterPath &path);

// base followed by the flattened path. With skipOriginMoves a move to (0, 0) is left out, so
// a path made of lines alone continues base instead of jumping to the origin.
QPainterPath appendFlattened(const QPainterPath &base, const QPainterPath &path,
                             bool skipOriginMoves);

// Points at the lengths 0, spacing, 2 spacing ... up to the path's length, as
// pointAtPercent(percentAtLength(d)) gives them, in one walk over the path.
QVector<QPointF> pointsAlongPath(const QPainterPath &path, double spacing);

// The area the pen covers when it draws the path, together with the path itself.
QPainterPath strokedOutline(const QPainterPath &path, const QPen &pen);

#endif // PATHGEOMETRY_H
