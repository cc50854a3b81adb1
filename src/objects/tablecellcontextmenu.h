#ifndef TABLECELLCONTEXTMENU_H
#define TABLECELLCONTEXTMENU_H

#include "tablecellobject.h"

#include <QPixmap>

// The small menu icon at the top-right corner of a selected cell; a press on it opens the
// cell's menu.
class TableCellContextMenu : public TableCellObject
{
    Q_OBJECT
public:
    TableCellContextMenu(TableCell *cell, const QRectF &rect);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    QPixmap m_pixmap;
};

#endif // TABLECELLCONTEXTMENU_H
