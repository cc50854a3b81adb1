/*
 * Paints the background with one colour, chosen in a fixed order: selection wins over the drag
 * highlight, and the highlight over the cell's own brush. Without a cell and without a highlight,
 * nothing is drawn.
 */
#include "tablecellbackground.h"

#include "tablecell.h"

#include <QPainter>

namespace {
const QColor kSelectedColor(128, 255, 128);
const QColor kHighlightedColor(255, 128, 128);
} // namespace

TableCellBackground::TableCellBackground(TableCell *cell, const QRectF &rect)
    : TableCellObject(cell, rect)
{
}

void TableCellBackground::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_cell && m_cell->isCellSelected())
        painter->fillRect(m_rect, kSelectedColor);
    else if (m_highlighted)
        painter->fillRect(m_rect, kHighlightedColor);
    else if (m_cell)
        painter->fillRect(m_rect, m_cell->brush());
}

#include "moc_tablecellbackground.cpp"
