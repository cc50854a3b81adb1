/*
 * Scales the menu picture once, in the constructor, and then draws that copy on each paint. If the
 * picture cannot be loaded, m_pixmap stays null and paint() takes its fallback.
 */
#include "tablecellcontextmenu.h"

#include <QPainter>

namespace {
const QString kIcon
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Table/contextMenu.png");
} // namespace

TableCellContextMenu::TableCellContextMenu(TableCell *cell, const QRectF &rect)
    : TableCellObject(cell, rect)
{
    const QPixmap icon(kIcon);
    if (!icon.isNull())
        m_pixmap = icon.scaled(16, 8, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void TableCellContextMenu::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_pixmap.isNull()) {
        // Without the picture a small dark bar still shows where the menu opens.
        painter->fillRect(m_rect.toRect(), QColor(Qt::darkGray));
        return;
    }
    // The rectangle is rounded to whole units and the picture stretched to fill it.
    painter->drawPixmap(m_rect.toRect(), m_pixmap);
}

#include "moc_tablecellcontextmenu.cpp"
