#ifndef TABLECORNERINDEX_H
#define TABLECORNERINDEX_H

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <limits>

class TableCell;

// Finds a table's cells by their corners and edges, so that deriving the borders of a large
// table does not walk every cell for every step of every border. Answers are positions in
// the table's cell order; two coordinates match when they differ by at most 1, as borders
// compare them. The index holds the rectangles the cells had when it was made.
class TableCornerIndex
{
public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    enum Edge { LeftEdge, TopEdge, RightEdge, BottomEdge };

    explicit TableCornerIndex(const QVector<TableCell *> &cells);

    // The first position whose corner matches the point and that accept takes, or -1.
    template<typename Accept>
    int firstAtCorner(Corner corner, const QPointF &point, const Accept &accept) const;
    // The positions, in order, whose edge (x of the left edge, y of the top edge, and so on)
    // matches the coordinate.
    QVector<int> atEdge(Edge edge, qreal coordinate) const;

    static QPointF cornerOf(const QRectF &rect, Corner corner);

private:
    using Key = qint64;
    // Coordinates fall into buckets one unit wide; a match lies in the same or a next bucket.
    struct Entry
    {
        Key x;
        Key y;
        int position;
        bool operator<(const Entry &other) const
        {
            return x != other.x   ? x < other.x
                   : y != other.y ? y < other.y
                                  : position < other.position;
        }
    };
    static constexpr Key kHugeKey = std::numeric_limits<Key>::max();
    static bool keyOf(qreal value, Key *key);
    static qreal edgeOf(const QRectF &rect, Edge edge);
    bool cornerMatches(int position, Corner corner, const QPointF &point) const;

    QVector<QRectF> m_rects;
    QVector<Entry> m_corners[4];
    QVector<Entry> m_edges[4];
};

template<typename Accept>
int TableCornerIndex::firstAtCorner(Corner corner, const QPointF &point, const Accept &accept) const
{
    Key x = 0, y = 0;
    if (!keyOf(point.x(), &x) || !keyOf(point.y(), &y))
        return -1;
    const QVector<Entry> &entries = m_corners[corner];
    int first = -1;
    const int xReach = x == kHugeKey ? 0 : 1;
    const int yReach = y == kHugeKey ? 0 : 1;
    for (Key dx = -xReach; dx <= xReach; ++dx) {
        for (Key dy = -yReach; dy <= yReach; ++dy) {
            const Entry from{x + dx, y + dy, std::numeric_limits<int>::min()};
            // A bucket's entries run in position order: the first that fits is its best.
            for (auto it = std::lower_bound(entries.cbegin(), entries.cend(), from);
                 it != entries.cend() && it->x == from.x && it->y == from.y; ++it) {
                if (first >= 0 && it->position >= first)
                    break;
                if (cornerMatches(it->position, corner, point) && accept(it->position)) {
                    first = it->position;
                    break;
                }
            }
        }
    }
    return first;
}

#endif // TABLECORNERINDEX_H
