/*
 * Runs the frame that picks the cells to merge. setCell() puts the frame on one cell and makes
 * that rectangle the smallest it may shrink to. A drag on an arrow then reaches iconMoved(), which
 * shifts one side, moves the icons along, has the table update its merge selection and shows the
 * accept icon if the merge flag is set. A release of the accept or cancel icon is passed on to the
 * table. The table given to the constructor must not be null, because its rectangle is read at
 * once.
 */
#include "tablecellselector.h"

#include "controlicon.h"
#include "table.h"
#include "tablecell.h"

#include <QPainter>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Table/");
constexpr int kIconSide = 24;
constexpr int kLeft = 1;
constexpr int kUp = 2;
constexpr int kRight = 3;
constexpr int kDown = 4;
constexpr int kAccept = 5;
constexpr int kCancel = 6;
const QColor kAcceptBadge(20, 110, 40);
const QColor kCancelBadge(160, 25, 25);
} // namespace

TableCellSelector::TableCellSelector(Table *table)
    : QObject(nullptr)
    , QGraphicsItem(table)
    , m_frameRect(table->tableRect())
    , m_minimumRect(table->tableRect())
    , m_table(table)
{
    // The order matters: layoutIcons() places the arrows by their index, 0 to 3.
    m_arrowIcons.append(
            new ControlIcon(kLeft, this, kIconFolder + QStringLiteral("mergeLeft.png")));
    m_arrowIcons.append(new ControlIcon(kUp, this, kIconFolder + QStringLiteral("mergeUp.png")));
    m_arrowIcons.append(
            new ControlIcon(kRight, this, kIconFolder + QStringLiteral("mergeRight.png")));
    m_arrowIcons.append(
            new ControlIcon(kDown, this, kIconFolder + QStringLiteral("mergeDown.png")));
    m_acceptIcon
            = new ControlIcon(kAccept, this, QStringLiteral(":/icons/icons/Settings/Accept.png"));
    m_cancelIcon
            = new ControlIcon(kCancel, this, QStringLiteral(":/icons/icons/Settings/Remove.png"));
    // Dark discs with a light rim: the white cancel picture alone vanishes on a white page.
    m_acceptIcon->setBadgeColor(kAcceptBadge);
    m_cancelIcon->setBadgeColor(kCancelBadge);
    for (ControlIcon *arrow : qAsConst(m_arrowIcons)) {
        connect(arrow, &ControlIcon::moved, this, &TableCellSelector::iconMoved);
        arrow->setOpacity(0.75);
    }
    connect(m_acceptIcon, &ControlIcon::released, this, &TableCellSelector::iconReleased);
    connect(m_cancelIcon, &ControlIcon::released, this, &TableCellSelector::iconReleased);
    setZValue(999);
}

TableCellSelector::~TableCellSelector()
{
    qDeleteAll(m_arrowIcons);
    m_arrowIcons.clear();
}

QRectF TableCellSelector::boundingRect() const
{
    // The icons lie outside the frame, so the bounds grow by one icon side: a frame of 200 x 80 at
    // (100, 50) gives 248 x 128 at (76, 26).
    return m_frameRect.adjusted(-kIconSide, -kIconSide, kIconSide, kIconSide);
}

void TableCellSelector::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                              QWidget *widget)
{
    // Save and restore limit the 0.2 opacity to the fill; otherwise the arrows drawn below would
    // be just as faint.
    painter->save();
    painter->setOpacity(0.2);
    painter->fillRect(m_frameRect, Qt::green);
    painter->restore();
    // The arrows are drawn with the frame as well as by themselves, as the frame covers them.
    for (ControlIcon *arrow : qAsConst(m_arrowIcons))
        arrow->paint(painter, option, widget);
}

void TableCellSelector::setCell(TableCell *cell)
{
    prepareGeometryChange();
    m_cell = cell;
    // With a null cell the frame stays where it was, but the merge state is still reset.
    if (cell) {
        m_frameRect = cell->rect();
        m_minimumRect = cell->rect();
        m_mergedRect = cell->rect();
    }
    m_mergeable = false;
    layoutIcons();
    m_acceptIcon->setVisible(false);
}

void TableCellSelector::layoutIcons()
{
    const int x = int(m_frameRect.x());
    const int y = int(m_frameRect.y());
    const int w = int(m_frameRect.width());
    const int h = int(m_frameRect.height());
    m_arrowIcons.at(0)->moveTo(QPoint(x - 24, y + h / 2 - 12));
    m_arrowIcons.at(1)->moveTo(QPoint(x + w / 2 - 12, y - 24));
    m_arrowIcons.at(2)->moveTo(QPoint(x + w, y + h / 2 - 12));
    m_arrowIcons.at(3)->moveTo(QPoint(x + w / 2 - 12, y + h));
    m_acceptIcon->moveTo(QPoint(x + w, y - 24));
    m_cancelIcon->moveTo(QPoint(x - 24, y - 24));
}

void TableCellSelector::iconPressed(int id)
{
    Q_UNUSED(id)
}

void TableCellSelector::iconReleased(int id)
{
    if (!m_table)
        return;
    if (id == kAccept)
        m_table->applyMergeCell();
    else if (id == kCancel)
        m_table->cancelMergeCell();
}

void TableCellSelector::iconMoved(int id, QPoint delta)
{
    prepareGeometryChange();
    QRectF &f = m_frameRect;
    const QRectF &m = m_minimumRect;
    switch (id) {
    case kLeft:
        // Outward steps are always taken, inward ones only while the side lies beyond the starting
        // cell. With both left edges at 100, a step of +5 is refused and -30 gives 70; after that,
        // +5 gives 75. setX() keeps the right edge in place.
        if (delta.x() < 1 || f.x() < m.x()) {
            f.setX(f.x() + delta.x());
        }
        break;
    case kUp:
        if (delta.y() < 1 || f.y() < m.y())
            f.setY(f.y() + delta.y());
        break;
    case kRight:
        if (delta.x() > -1 || m.x() + m.width() < f.x() + f.width())
            f.setWidth(f.width() + delta.x());
        break;
    case kDown:
        if (delta.y() > -1 || m.y() + m.height() < f.y() + f.height())
            f.setHeight(f.height() + delta.y());
        break;
    default:
        break;
    }
    layoutIcons();
    if (m_table)
        m_table->updateMergeSelection();
    // Read only after the table's update, which can change the flag through setMergeable().
    m_acceptIcon->setVisible(m_mergeable);
    update();
}

#include "moc_tablecellselector.cpp"
