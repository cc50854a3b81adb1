/*
 * Sorts cell corners and edges by the whole-number bucket of their coordinates, so that a lookup
 * takes a few binary searches instead of a walk over the cells. The constructor fills and sorts
 * the lists. firstAtCorner() and atEdge() then search the bucket of the wanted coordinate and its
 * neighbours, and check each candidate's stored rectangle with TableBorder::matches(). The cell
 * pointers must not be null; they are read once and not kept.
 */
#include "tablecornerindex.h"

#include "tableborder.h"
#include "tablecell.h"

#include <cmath>

namespace {
// Beyond this a coordinate has no room for a fraction: all such values share one bucket.
constexpr qreal kLargestBucketed = 1e15;
} // namespace

TableCornerIndex::TableCornerIndex(const QVector<TableCell *> &cells)
{
    m_rects.reserve(cells.size());
    for (QVector<Entry> &entries : m_corners)
        entries.reserve(cells.size());
    for (QVector<Entry> &entries : m_edges)
        entries.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF rect = cells.at(i)->rect();
        m_rects.append(rect);
        // The enum values double as array indexes, so both enums must run from 0 to 3 without
        // gaps.
        for (int corner = TopLeft; corner <= BottomRight; ++corner) {
            const QPointF point = cornerOf(rect, Corner(corner));
            Key x = 0, y = 0;
            if (keyOf(point.x(), &x) && keyOf(point.y(), &y))
                m_corners[corner].append(Entry{x, y, i});
        }
        for (int edge = LeftEdge; edge <= BottomEdge; ++edge) {
            Key key = 0;
            if (keyOf(edgeOf(rect, Edge(edge)), &key))
                m_edges[edge].append(Entry{key, 0, i});
        }
    }
    for (QVector<Entry> &entries : m_corners)
        std::sort(entries.begin(), entries.end());
    for (QVector<Entry> &entries : m_edges)
        std::sort(entries.begin(), entries.end());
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

bool TableCornerIndex::cornerMatches(int position, Corner corner, const QPointF &point) const
{
    const QPointF at = cornerOf(m_rects.at(position), corner);
    return TableBorder::matches(at.x(), point.x()) && TableBorder::matches(at.y(), point.y());
}

QVector<int> TableCornerIndex::atEdge(Edge edge, qreal coordinate) const
{
    QVector<int> result;
    Key key = 0;
    if (!keyOf(coordinate, &key))
        return result;
    const QVector<Entry> &entries = m_edges[edge];
    // kHugeKey is the largest Key, so adding 1 would overflow; its bucket is searched alone.
    const int reach = key == kHugeKey ? 0 : 1;
    for (Key d = -reach; d <= reach; ++d) {
        // The smallest possible position sorts before any real one, so lower_bound() lands on the
        // bucket's first entry.
        const Entry from{key + d, 0, std::numeric_limits<int>::min()};
        for (auto it = std::lower_bound(entries.cbegin(), entries.cend(), from);
             it != entries.cend() && it->x == from.x; ++it) {
            if (TableBorder::matches(edgeOf(m_rects.at(it->position), edge), coordinate))
                result.append(it->position);
        }
    }
    // Hits arrive bucket by bucket, so their positions can be out of order until sorted.
    std::sort(result.begin(), result.end());
    return result;
}
