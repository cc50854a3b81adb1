#ifndef SVGPATHDATA_H
#define SVGPATHDATA_H

#include <QPointF>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class QPainterPath;

// Parsers of the geometry strings of SVG elements: the path data of "d" and the point lists
// of "points".

// Appends the segments of the path data to the path. False when the data stops at a letter
// that is no command; what came before it stays in the path.
bool parsePathData(QPainterPath &path, const QString &data);

// Appends the points of the list, pairs split by pairSeparator and the two numbers of a pair
// by coordinateSeparator; a pair that does not split in two is logged and skipped.
void putPointsFromString(QVector<QPointF> &points, const QString &text,
                         const QString &pairSeparator, const QString &coordinateSeparator);

// The number scanners of the path data. Each starts at position and leaves it after what it
// read; neither reads past end.
using SvgNumberList = QVarLengthArray<double, 8>;
double parseNumber(const QChar *&position, const QChar *end);
void parseNumberList(const QChar *&position, const QChar *end, SvgNumberList &numbers);

// An elliptical arc from (currentX, currentY) to (endX, endY) as cubic pieces of at most a
// quarter turn each.
void arcToCubics(QPainterPath &path, double rx, double ry, double rotation, double largeArc,
                 double sweep, double endX, double endY, double currentX, double currentY);
// One piece between two angles of the unit circle about (centerX, centerY), mapped back onto
// the ellipse.
void arcSegmentToCubic(QPainterPath &path, double centerX, double centerY, double startAngle,
                       double endAngle, double rx, double ry, double rotation);

#endif // SVGPATHDATA_H
