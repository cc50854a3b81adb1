/*
 * Draws one line of a table and turns a drag across it into new cell rectangles. A mouse move is
 * scaled to table units and given to moveBy(), which first pushes further borders where cells
 * would get too small, then takes along the ends of crossing borders, resizes the cells on both
 * sides and last shifts its own line. Which side a cell is on is not stored but found by comparing
 * its rectangle with p1, so line and rectangles must stay in step. moveBy() also needs the cells'
 * border links to be set.
 */
#include "tableborder.h"

#include "base/transformparts.h"
#include "objecteditingaccess.h"
#include "table.h"
#include "tablecell.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kMatchDistance = 1.0;
constexpr qreal kSmallestCell = 20.0;
} // namespace

// The table becomes the parent item, so p1 and p2 are in its coordinates and Qt deletes the border
// along with it.
TableBorder::TableBorder(Table *table, bool vertical, const QPointF &p1, const QPointF &p2)
    : QObject(nullptr)
    , QGraphicsItem(table)
    , p1(p1)
    , p2(p2)
    , table(table)
    , vertical(vertical)
{
    // Presses reach a border through its table, which finds it under the pointer.
    setAcceptedMouseButtons(Qt::NoButton);
}

bool TableBorder::matches(qreal a, qreal b)
{
    return std::abs(a - b) <= kMatchDistance;
}

QRectF TableBorder::boundingRect() const
{
    // The strip is wider than the line to leave room for the thicker pressed pen: a line at x =
    // 100 covers 98 to 103.
    if (vertical)
        return QRectF(p1.x() - 2, p1.y(), 5, p2.y() - p1.y());
    return QRectF(p1.x(), p1.y() - 2, p2.x() - p1.x(), 5);
}

void TableBorder::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen = table ? table->pen() : QPen(Qt::black, 1);
    if (pressed) {
        pen.setColor(Qt::red);
        pen.setWidthF(pen.widthF() + 2);
        pen.setCapStyle(Qt::RoundCap);
    }
    painter->setPen(pen);
    painter->drawLine(p1, p2);
}

QVector<TableCell *> TableBorder::cellsBefore() const
{
    QVector<TableCell *> result;
    for (TableCell *cell : cells) {
        const QRectF r = cell->rect();
        if (matches(vertical ? r.x() + r.width() : r.y() + r.height(), vertical ? p1.x() : p1.y()))
            result.append(cell);
    }
    return result;
}

QVector<TableCell *> TableBorder::cellsAfter() const
{
    QVector<TableCell *> result;
    for (TableCell *cell : cells) {
        const QRectF r = cell->rect();
        if (matches(vertical ? r.x() : r.y(), vertical ? p1.x() : p1.y()))
            result.append(cell);
    }
    return result;
}

TableCell *TableBorder::findTooSmallCell(qreal dx, qreal dy) const
{
    const qreal move = vertical ? dx : dy;
    const QVector<TableCell *> candidates = move > 0 ? cellsAfter() : cellsBefore();
    for (TableCell *cell : candidates) {
        const qreal across = vertical ? cell->rect().width() : cell->rect().height();
        // The limit itself counts as too small: a cell 50 wide is returned for a move of 30, which
        // leaves 20, but not for 29.
        if (across - std::abs(move) <= kSmallestCell)
            return cell;
    }
    return nullptr;
}

void TableBorder::shiftBelow(qreal y, qreal by)
{
    prepareGeometryChange();
    for (QPointF *end : {&p1, &p2}) {
        // Each end is tested alone, so a vertical border from 0 to 100 grows to 120 when the row
        // ending at 100 gains 20, while one wholly below shifts unchanged.
        if (end->y() > y || matches(end->y(), y))
            end->ry() += by;
    }
    update();
}

void TableBorder::moveBy(const QPointF &delta, bool updateSelection)
{
    // Resizing a cell lays out its text, which can call moveBy() again on a border still at work;
    // that nested call must do nothing. Every return past this point has to clear the flag.
    if (moving)
        return;
    moving = true;
    const qreal move = vertical ? delta.x() : delta.y();
    if (move == 0) {
        moving = false;
        return;
    }

    // A cell that would become too small pushes its far border along first.
    QVector<TableBorder *> pushed;
    // Each push widens the small cell, so the search moves on: a cell 40 wide facing a move of 30
    // becomes 70 and is no longer found.
    while (TableCell *small = findTooSmallCell(delta.x(), delta.y())) {
        TableCell::Side far;
        if (vertical)
            far = move > 0 ? TableCell::Right : TableCell::Left;
        else
            far = move > 0 ? TableCell::Bottom : TableCell::Top;
        TableBorder *border = small->cellBorder(far);
        // A cell at the table's edge, or one whose border cannot move, ends the pushing.
        if (!border || border == this || pushed.contains(border))
            break;
        pushed.append(border);
        border->moveBy(delta, updateSelection);
    }

    const qreal line = vertical ? p1.x() : p1.y();
    for (TableCell *cell : qAsConst(cells)) {
        const TableCell::Side ends[2] = {vertical ? TableCell::Top : TableCell::Left,
                                         vertical ? TableCell::Bottom : TableCell::Right};
        for (TableCell::Side side : ends) {
            TableBorder *across = cell->cellBorder(side);
            if (!across || across == this)
                continue;
            if (vertical) {
                // Neighbouring cells can share a crossing border, so its end is set rather than
                // added to. After a move of 1 it still matches the old line, and a second visit
                // gives the same value.
                if (matches(across->p1.x(), line))
                    across->p1.rx() = line + move;
                if (matches(across->p2.x(), line))
                    across->p2.rx() = line + move;
            } else {
                if (matches(across->p1.y(), line))
                    across->p1.ry() = line + move;
                if (matches(across->p2.y(), line))
                    across->p2.ry() = line + move;
            }
            across->prepareGeometryChange();
            across->update();
        }
    }

    // Both lists are needed before any resizing, while the cell edges still match the old p1.
    const QVector<TableCell *> before = cellsBefore();
    const QVector<TableCell *> after = cellsAfter();
    for (TableCell *cell : before) {
        QRectF r = cell->rect();
        if (vertical)
            r.setWidth(r.width() + move);
        else
            r.setHeight(r.height() + move);
        cell->setRect(r);
    }
    for (TableCell *cell : after) {
        QRectF r = cell->rect();
        // The far edge stays put: x 100 and width 50 moved by 10 become 110 and 40, still ending
        // at 150.
        if (vertical)
            r = QRectF(r.x() + move, r.y(), r.width() - move, r.height());
        else
            r = QRectF(r.x(), r.y() + move, r.width(), r.height() - move);
        cell->setRect(r);
    }

    prepareGeometryChange();
    if (vertical) {
        p1.rx() += move;
        p2.rx() += move;
    } else {
        p1.ry() += move;
        p2.ry() += move;
    }
    update();
    if (updateSelection)
        ObjectEditingAccess::current()->updateSelectionFrame();
    moving = false;
}

void TableBorder::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!ObjectEditingAccess::current()->isSelectionVisible() || !table || table->isMerging())
        return;
    if (dragged)
        return;
    table->setActiveBorder(this);
    pressed = true;
    dragged = true;
    update();
    event->accept();
}

void TableBorder::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!ObjectEditingAccess::current()->isSelectionVisible() || !table || table->isMerging())
        return;
    // Scene pixels over the table's scale: the border stays under the pointer however the
    // table is scaled.
    const QPointF step = (event->scenePos() - event->lastScenePos()).toPoint();
    const TransformParts parts = decomposeTransform(table->transform(), boundingRect());
    // A scale of zero is replaced by 1 to keep the division below valid.
    const qreal scaleX = parts.scaleX != 0 ? parts.scaleX : 1.0;
    const qreal scaleY = parts.scaleY != 0 ? parts.scaleY : 1.0;
    const QPointF delta(int(step.x() / scaleX), int(step.y() / scaleY));
    moveBy(delta, true);
    event->accept();
}

void TableBorder::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Unlike press and move, release checks no condition, so the marks are cleared even if the
    // selection was hidden or merging began during the drag.
    pressed = false;
    dragged = false;
    update();
    event->accept();
}

#include "moc_tableborder.cpp"
