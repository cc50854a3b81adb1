#ifndef TABLECORNERINDEX_H
#define TABLECORNERINDEX_H

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QVector>

#include <functional>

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
    int firstAtCorner(Corner corner, const QPointF &point,
                      const std::function<bool(int)> &accept) const;
    // The positions, in order, whose edge (x of the left edge, y of the top edge, and so on)
    // matches the coordinate.
    QVector<int> atEdge(Edge edge, qreal coordinate) const;

private:
    using Key = qint64;
    static bool keyOf(qreal value, Key *key);
    static QPointF cornerOf(const QRectF &rect, Corner corner);
    static qreal edgeOf(const QRectF &rect, Edge edge);

    QVector<QRectF> m_rects;
    QHash<QPair<Key, Key>, QVector<int>> m_corners[4];
    QHash<Key, QVector<int>> m_edges[4];
};

#endif // TABLECORNERINDEX_H
