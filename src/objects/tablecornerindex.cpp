#include "tablecornerindex.h"

#include "tableborder.h"
#include "tablecell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Beyond this a coordinate has no room for a fraction: all such values share one bucket.
constexpr qreal kLargestBucketed = 1e15;
constexpr qint64 kHugeKey = std::numeric_limits<qint64>::max();
} // namespace

TableCornerIndex::TableCornerIndex(const QVector<TableCell *> &cells)
{
    m_rects.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF rect = cells.at(i)->rect();
        m_rects.append(rect);
        for (int corner = TopLeft; corner <= BottomRight; ++corner) {
            const QPointF point = cornerOf(rect, Corner(corner));
            Key x = 0, y = 0;
            if (keyOf(point.x(), &x) && keyOf(point.y(), &y))
                m_corners[corner][qMakePair(x, y)].append(i);
        }
        for (int edge = LeftEdge; edge <= BottomEdge; ++edge) {
            Key key = 0;
            if (keyOf(edgeOf(rect, Edge(edge)), &key))
                m_edges[edge][key].append(i);
        }
    }
}

bool TableCornerIndex::keyOf(qreal value, Key *key)
{
    // A coordinate that is not a number matches nothing.
    if (!std::isfinite(value))
        return false;
    *key = std::abs(value) > kLargestBucketed ? kHugeKey : Key(std::floor(value));
    return true;
}

QPointF TableCornerIndex::cornerOf(const QRectF &rect, Corner corner)
{
    switch (corner) {
    case TopLeft:
        return rect.topLeft();
    case TopRight:
        return QPointF(rect.x() + rect.width(), rect.y());
    case BottomLeft:
        return QPointF(rect.x(), rect.y() + rect.height());
    case BottomRight:
        break;
    }
    return QPointF(rect.x() + rect.width(), rect.y() + rect.height());
}

qreal TableCornerIndex::edgeOf(const QRectF &rect, Edge edge)
{
    switch (edge) {
    case LeftEdge:
        return rect.x();
    case TopEdge:
        return rect.y();
    case RightEdge:
        return rect.x() + rect.width();
    case BottomEdge:
        break;
    }
    return rect.y() + rect.height();
}

int TableCornerIndex::firstAtCorner(Corner corner, const QPointF &point,
                                    const std::function<bool(int)> &accept) const
{
    Key x = 0, y = 0;
    if (!keyOf(point.x(), &x) || !keyOf(point.y(), &y))
        return -1;
    const QHash<QPair<Key, Key>, QVector<int>> &buckets = m_corners[corner];
    int first = -1;
    auto look = [&](Key bx, Key by) {
        const auto found = buckets.constFind(qMakePair(bx, by));
        if (found == buckets.constEnd())
            return;
        // Each bucket lists its positions in order: the first that fits is its best.
        for (int position : found.value()) {
            if (first >= 0 && position >= first)
                return;
            const QPointF at = cornerOf(m_rects.at(position), corner);
            if (TableBorder::matches(at.x(), point.x()) && TableBorder::matches(at.y(), point.y())
                && accept(position)) {
                first = position;
                return;
            }
        }
    };
    const int xReach = x == kHugeKey ? 0 : 1;
    const int yReach = y == kHugeKey ? 0 : 1;
    for (Key dx = -xReach; dx <= xReach; ++dx) {
        for (Key dy = -yReach; dy <= yReach; ++dy)
            look(x + dx, y + dy);
    }
    return first;
}

QVector<int> TableCornerIndex::atEdge(Edge edge, qreal coordinate) const
{
    QVector<int> result;
    Key key = 0;
    if (!keyOf(coordinate, &key))
        return result;
    const QHash<Key, QVector<int>> &buckets = m_edges[edge];
    const int neighbours = key == kHugeKey ? 0 : 1;
    for (Key d = -neighbours; d <= neighbours; ++d) {
        const auto found = buckets.constFind(key + d);
        if (found == buckets.constEnd())
            continue;
        for (int position : found.value()) {
            if (TableBorder::matches(edgeOf(m_rects.at(position), edge), coordinate))
                result.append(position);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}
