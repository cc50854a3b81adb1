/*
 * Recovers a plain outline and its end shape names from a path in which they were joined, with
 * nothing stored beside the path. The helpers cut a path at its move-to elements, measure it and
 * compare it. The splitter guesses which trailing subpaths are end shapes, works out the stroke
 * width from their size, then rebuilds the path with withMarkers and accepts the guess only if the
 * result matches.
 */
#include "smartfile.h"

#include <QLineF>
#include <QPainterPath>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
// splitMarkers counts this many subpaths for each end shape, so it has to agree with what
// withMarkers appends.
constexpr int kMarkerCopies = 4;

QVector<int> subpathStarts(const QPainterPath &path)
{
    QVector<int> starts;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo())
            starts << i;
    }
    return starts;
}

// The elements from one index up to another, curves kept whole.
QPainterPath elementsOf(const QPainterPath &path, int from, int to)
{
    QPainterPath part;
    for (int i = from; i < to; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            part.moveTo(element);
        } else if (element.isLineTo()) {
            part.lineTo(element);
        } else if (element.isCurveTo() && i + 2 < to) {
            // A curve takes three elements, its two control points and its end; one cut off by the
            // upper index is dropped.
            part.cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return part;
}

bool samePath(const QPainterPath &a, const QPainterPath &b, qreal tolerance)
{
    // Equal counts also keep the loop's index valid in both paths.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element first = a.elementAt(i);
        const QPainterPath::Element second = b.elementAt(i);
        if (first.type != second.type
            || QLineF(QPointF(first), QPointF(second)).length() > tolerance)
            return false;
    }
    return true;
}

// The farthest any point of the path lies from the given point.
qreal reachFrom(const QPainterPath &path, const QPointF &centre)
{
    // Control points count too, which does no harm to a ratio of two reaches, as both shapes have
    // them.
    qreal reach = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        reach = std::max(reach, QLineF(centre, QPointF(path.elementAt(i))).length());
    return reach;
}
} // namespace

bool SmartFile::splitMarkers(const QPainterPath &joined, QPainterPath *outline, QString *startName,
                             QString *endName)
{
    const QVector<int> starts = subpathStarts(joined);
    const QStringList names = markerShapes().keys();
    for (const int startCopies : {0, kMarkerCopies}) {
        for (const int endCopies : {0, kMarkerCopies}) {
            // With 9 subpaths, shapes at both ends leave 1 for the outline, and a shape at one end
            // leaves 5.
            const int lineParts = starts.size() - startCopies - endCopies;
            if (startCopies + endCopies == 0 || lineParts < 1)
                continue;
            const QPainterPath line = elementsOf(joined, 0, starts.at(lineParts));
            const int last = line.elementCount() - 1;
            // The largest copy of the first end shape tells the width it was joined at.
            const int firstCopy = starts.at(lineParts);
            const int firstCopyEnd = lineParts + 1 < starts.size() ? starts.at(lineParts + 1)
                                                                   : joined.elementCount();
            // Start copies come before end copies, so the first copy sits on the outline's first
            // point whenever there is a start shape.
            const QPointF at
                    = startCopies ? QPointF(line.elementAt(0)) : QPointF(line.elementAt(last));
            const qreal copyReach = reachFrom(elementsOf(joined, firstCopy, firstCopyEnd), at);
            const QStringList startNames = startCopies ? names : QStringList{QString()};
            const QStringList endNames = endCopies ? names : QStringList{QString()};
            for (const QString &start : startNames) {
                for (const QString &end : endNames) {
                    const QString &measured = startCopies ? start : end;
                    const qreal shapeReach = reachFrom(markerShapes().value(measured), QPointF());
                    // Turning about the end point keeps distances, so a shape reaching 2 whose
                    // copy reaches 6 was joined at width 3.
                    const qreal width = copyReach / shapeReach;
                    // An empty shape has reach 0, and the division then gives infinity or NaN.
                    if (!std::isfinite(width) || width <= 0)
                        continue;
                    // Width 3 allows 0.05, width 10 allows 0.1.
                    const qreal tolerance = std::max(0.05, width * 0.01);
                    if (!samePath(withMarkers(line, width, start, end), joined, tolerance))
                        continue;
                    *outline = line;
                    *startName = start;
                    *endName = end;
                    return true;
                }
            }
        }
    }
    return false;
}
