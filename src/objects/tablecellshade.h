#ifndef TABLECELLSHADE_H
#define TABLECELLSHADE_H

#include "tablecellobject.h"

// The grey cover of a shaded cell, with a small ring in its middle; it hides the cell's
// content until the cell is unshaded.
class TableCellShade : public TableCellObject
{
    Q_OBJECT
public:
    TableCellShade(TableCell *cell, const QRectF &rect);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    // The ring in the middle of the cover.
    QRectF ringRect() const;
};

#endif // TABLECELLSHADE_H
