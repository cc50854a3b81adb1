#ifndef TABLECELLBACKGROUND_H
#define TABLECELLBACKGROUND_H

#include "tablecellobject.h"

// The fill of a table cell: the cell's brush, light green while the cell is selected and
// light red while a drag is over it.
class TableCellBackground : public TableCellObject
{
    Q_OBJECT
public:
    TableCellBackground(TableCell *cell, const QRectF &rect);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted) { m_highlighted = highlighted; }

private:
    bool m_highlighted = false;
};

#endif // TABLECELLBACKGROUND_H
