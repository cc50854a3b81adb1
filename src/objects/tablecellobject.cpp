/*
 * Keeps a cell's child rectangle out of mouse handling, so presses go to the items beneath it.
 */
#include "tablecellobject.h"

#include "tablecell.h"

TableCellObject::TableCellObject(TableCell *cell, const QRectF &rect)
    : QObject(nullptr)
    , QGraphicsItem(cell)
    , m_cell(cell)
    , m_rect(rect)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void TableCellObject::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) { }

void TableCellObject::setRect(const QRectF &rect)
{
    // Must come before the change, as boundingRect() returns m_rect.
    prepareGeometryChange();
    m_rect = rect;
}

#include "moc_tablecellobject.cpp"
