/*
 * Paints an opaque cover over a shaded cell, lighter while the cell is selected, and nothing at
 * all for an unshaded one.
 */
#include "tablecellshade.h"

#include "tablecell.h"

#include <QPainter>

#include <algorithm>

TableCellShade::TableCellShade(TableCell *cell, const QRectF &rect)
    : TableCellObject(cell, rect)
{
}

QRectF TableCellShade::ringRect() const
{
    // A fifth of the shorter side: a cell of 100 x 50 at the origin gets a ring 10 wide at (45,
    // 20).
    const double d = 0.2 * std::min(m_rect.width(), m_rect.height());
    return QRectF(m_rect.x() + m_rect.width() / 2 - d / 2, m_rect.y() + m_rect.height() / 2 - d / 2,
                  d, d);
}

void TableCellShade::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_cell || !m_cell->isShaded())
        return;
    const Qt::GlobalColor cover = m_cell->isCellSelected() ? Qt::lightGray : Qt::gray;
    painter->fillRect(m_rect, QBrush(cover, Qt::SolidPattern));
    painter->setPen(QColor(Qt::darkGray));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(ringRect());
}

#include "moc_tablecellshade.cpp"
