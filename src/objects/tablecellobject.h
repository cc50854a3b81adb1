#ifndef TABLECELLOBJECT_H
#define TABLECELLOBJECT_H

#include <QGraphicsItem>
#include <QObject>
#include <QRectF>

class TableCell;

// A rectangle drawn as a child of a table cell: the base of the cell's background, shade
// and menu icon. The base draws nothing.
class TableCellObject : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    TableCellObject(TableCell *cell, const QRectF &rect);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    TableCell *cell() const { return m_cell; }

protected:
    TableCell *m_cell = nullptr;
    QRectF m_rect;
};

#endif // TABLECELLOBJECT_H
