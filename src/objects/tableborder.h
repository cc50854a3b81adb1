#ifndef TABLEBORDER_H
#define TABLEBORDER_H

#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QVector>

class Table;
class TableCell;

// A straight line between table cells, derived from the cell rectangles. It runs as far as
// collinear cell edges continue it; dragging it moves it across itself and resizes the
// cells on both sides, pushing the far border of a cell that would become too small.
class TableBorder : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    TableBorder(Table *table, bool vertical, const QPointF &p1, const QPointF &p2);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Moves the border by the delta's component across it; with updateSelection the
    // selection frame follows.
    void moveBy(const QPointF &delta, bool updateSelection);
    // The cells that end at the border (above or left of it) and those that start at it.
    QVector<TableCell *> cellsBefore() const;
    QVector<TableCell *> cellsAfter() const;
    // The first cell on the shrinking side that a move by (dx, dy) would leave 20 or less
    // across, or null.
    TableCell *findTooSmallCell(qreal dx, qreal dy) const;
    // Follows a row that grew at the line y: every end point on or below it moves down.
    void shiftBelow(qreal y, qreal by);

    QPointF p1;
    QPointF p2;
    Table *table = nullptr;
    bool vertical = false;
    QVector<TableCell *> cells;
    bool pressed = false;
    bool dragged = false;
    bool moving = false;

    // Two coordinates match when they differ by at most 1.
    static bool matches(qreal a, qreal b);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // TABLEBORDER_H
