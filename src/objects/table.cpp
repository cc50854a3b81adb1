/*
 * Keeps a table as a list of rectangular cells and derives the borders from it. Cells may be
 * split, merged or resized freely, so there is no grid of rows and columns; updateBorders finds
 * the shared lines from the cells' corners and edges. Operations change the cells first, rebuild
 * the borders next and report the change last. The order of the cells matters: it is the order of
 * the saved record and decides how borders are put together. Pointer events arrive at the table,
 * which forwards copies to cells, borders or, while merging, the selector.
 */
#include "table.h"

#include "base/datastreamcodec.h"
#include "base/keyvaluetext.h"
#include "controlicon.h"
#include "damagenotice.h"
#include "model/objectkindregistry.h"
#include "objecteditingaccess.h"
#include "records/toolselection.h"
#include "tableborder.h"
#include "tablecell.h"
#include "tablecellselector.h"
#include "tablecornerindex.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <climits>

namespace {
const QString kContent = QStringLiteral("content");
const QString kGeometry = QStringLiteral("geometry");
const QString kObjectId = QStringLiteral("objectId");
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 30;
} // namespace

void Table::registerObjectKind()
{
    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    registry->registerKind(ToolSelection::T_TABLE,
                           [](const ObjectKindRequest &request) -> BObject * {
                               QVector<TableCell *> cells;
                               // The new table takes over the cells. Objects of another kind have
                               // no place in it and are deleted here, as nothing else would hold
                               // them.
                               for (BObject *object : request.cells) {
                                   if (auto *cell = dynamic_cast<TableCell *>(object))
                                       cells.append(cell);
                                   else
                                       delete object;
                               }
                               return new Table(cells, QRectF(), request.id);
                           });
    TableCell::registerObjectKind();
}

Table::Table(const QPointF &position, const QSizeF &size, const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
{
    // The size is not used: the number of rows and columns comes from the tool selection, and each
    // cell starts at a fixed size.
    Q_UNUSED(size)
    setupItem();
    setTransform(QTransform::fromTranslate(position.x(), position.y()));
    const QPair<int, int> tableSize = ToolSelection::instance()->tableSize();
    buildGrid(tableSize.first, tableSize.second);
}

Table::Table(const QRectF &rect, const QString &id)
    : Table(rect.topLeft(), rect.size(), id)
{
}

Table::Table(const QVector<TableCell *> &cells, const QRectF &rect, const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
{
    Q_UNUSED(rect)
    setupItem();
    setCells(cells, false);
}

Table::Table()
    : QObject(nullptr)
    , BObject(QString())
    , QGraphicsItem(nullptr)
{
    setupItem();
}

Table::Table(const Table &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(nullptr)
{
    setupItem();
    setTransform(other.transform());
    m_tableRect = other.boundingRect().toRect();
    for (TableCell *source : other.m_cells) {
        auto *cell = new TableCell(*source);
        m_cells.append(cell);
        // A copy is on no page yet: there is no change of it to publish.
        cell->setTable(this, false);
    }
    // Borders point at the cells of their own table, so the copy builds new ones instead of
    // copying them.
    updateBorders();
}

Table::~Table()
{
    // The borders list the cells, so they are deleted before them. Clearing each list leaves no
    // pointers to deleted items for the rest of the destruction.
    delete m_selector.data();
    qDeleteAll(m_borders);
    m_borders.clear();
    qDeleteAll(m_cells);
    m_cells.clear();
}

BObject *Table::clone() const
{
    return new Table(*this);
}

void Table::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_TABLE);
    m_activeBorder = nullptr;
    m_selector = nullptr;
    m_merging = false;
}

void Table::buildGrid(int rows, int columns)
{
    // At least one cell is made, whatever the counts say. Three rows and four columns give a table
    // of 400 by 90.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    m_tableRect = QRect(0, 0, kCellWidth * columns, kCellHeight * rows);
    // Cells are entered column by column, which fixes their positions in the list and so in the
    // record.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            appendCell(QRectF(kCellWidth * c, kCellHeight * r, kCellWidth, kCellHeight));
    }
    updateBorders();
}

// Adds the cell at the end, leaving the positions of the others as they were. The caller has to
// rebuild the borders once its cells are complete.
TableCell *Table::appendCell(const QRectF &rect)
{
    auto *cell = new TableCell(this, rect, nullptr, QString());
    m_cells.append(cell);
    return cell;
}

QList<BObject *> Table::childObjects() const
{
    QList<BObject *> result;
    for (TableCell *cell : m_cells) {
        result.append(cell);
        // The content follows its cell directly, and then the content's own children.
        if (BObject *content = cell->textObject()) {
            result.append(content);
            result.append(content->childObjects());
        }
    }
    return result;
}

QRectF Table::boundingRect() const
{
    // Follows the child items, so it changes whenever a cell, border or the selector does;
    // m_tableRect plays no part in it.
    return childrenBoundingRect();
}

void Table::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    // The cells, borders and selector are child items and paint themselves.
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

// Cell operations.

void Table::addColumn(TableCell *cell)
{
    if (!cell)
        return;
    const QRectF r = cell->rect();
    // The old cell keeps the left part and any odd pixel: a width of 101 leaves it 51 and gives
    // the new cell 50, so the two meet without a gap.
    const int half = int(r.width() / 2);
    const int rest = int(r.width() - half);
    cell->setRect(QRectF(r.x(), r.y(), rest, int(r.height())));
    appendCell(QRectF(r.x() + rest, r.y(), half, r.height()));
    updateBorders();
    cellsChanged();
}

void Table::addRow(TableCell *cell)
{
    if (!cell)
        return;
    const QRectF r = cell->rect();
    // As in addColumn, but downwards: a height of 31 leaves 16 to the old cell, and the new one
    // below it gets 15.
    const int half = int(r.height() / 2);
    const int rest = int(r.height() - half);
    cell->setRect(QRectF(r.x(), r.y(), int(r.width()), rest));
    appendCell(QRectF(r.x(), r.y() + rest, r.width(), half));
    updateBorders();
    cellsChanged();
}

void Table::split2x2(TableCell *cell)
{
    if (!cell)
        return;
    // The copy keeps the original rectangle, which the three new cells are still measured from
    // after the cell itself has shrunk. A cell of 101 by 31 keeps 51 by 16; its neighbours get 50
    // by 16 on the right, 51 by 15 below and 50 by 15 across the corner.
    const QRectF r = cell->rect();
    const int halfW = int(r.width() / 2);
    const int restW = int(r.width() - halfW);
    const int halfH = int(r.height() / 2);
    const int restH = int(r.height() - halfH);
    cell->setRect(QRectF(r.x(), r.y(), restW, restH));
    appendCell(QRectF(r.x() + restW, r.y(), halfW, restH));
    appendCell(QRectF(r.x(), r.y() + restH, restW, halfH));
    appendCell(QRectF(r.x() + restW, r.y() + restH, halfW, halfH));
    updateBorders();
    cellsChanged();
}

void Table::removeCell(TableCell *cell)
{
    // Taken off the list before it is deleted, because updateBorders walks the list and calls each
    // cell in it.
    m_cells.removeOne(cell);
    delete cell;
    updateBorders();
    update();
    cellsChanged();
}

void Table::deleteRemovedCells()
{
    for (int i = 0; i < m_cells.size();) {
        TableCell *cell = m_cells.at(i);
        if (!cell->isRemoved()) {
            ++i;
            continue;
        }
        // The index stays put after a removal, since the next cell moves into this position.
        // Borders are rebuilt and the change reported for each cell removed.
        m_cells.removeAt(i);
        delete cell;
        updateBorders();
        update();
        cellsChanged();
    }
}

void Table::deselectAllCells()
{
    for (TableCell *cell : qAsConst(m_cells)) {
        cell->setCellSelected(false);
        cell->setMenuIconVisible(false);
    }
}

void Table::cellsChanged()
{
    // Reports the table and not single cells, because the cells are saved inside the table's
    // record. Called last in each operation, when cells and borders agree again.
    ObjectEditingAccess::current()->reportObjectsChanged({this});
}

void Table::setCells(const QVector<TableCell *> &cells, bool shift)
{
    m_cells = cells;
    // The order of steps matters: the cells need their table first, the borders need the fitted
    // rectangles, and the contents are laid out when the rectangles are settled.
    for (TableCell *cell : qAsConst(m_cells))
        cell->setTable(this, false);
    fitToCells(shift);
    updateBorders();
    for (TableCell *cell : qAsConst(m_cells))
        cell->layoutContent();
}

void Table::fitToCells(bool shift)
{
    double minX = INT_MAX, minY = INT_MAX;
    double maxX = INT_MIN, maxY = INT_MIN;
    for (TableCell *cell : qAsConst(m_cells)) {
        const QRectF r = cell->rect();
        minX = std::min(minX, r.x());
        minY = std::min(minY, r.y());
        maxX = std::max(maxX, r.x() + r.width());
        maxY = std::max(maxY, r.y() + r.height());
    }
    // Without cells the limits still hold their starting values, which must not be used as a size.
    if (m_cells.isEmpty()) {
        m_tableRect = QRect();
        return;
    }
    m_tableRect = QRect(0, 0, int(maxX - minX), int(maxY - minY));
    if (!shift)
        return;
    // Moves the cells so that the table starts at (0, 0), and the transform set at the end carries
    // the old position. Cells spanning (50, 20) to (250, 80) move by (-50, -20), the table becomes
    // 200 by 60 and is translated by (50, 20), so nothing moves on the page.
    const QPointF offset(int(-minX), int(-minY));
    for (TableCell *cell : qAsConst(m_cells)) {
        cell->setRect(cell->rect().translated(offset));
        BObject *content = cell->textObject();
        QGraphicsItem *item = content ? content->graphicsItem() : nullptr;
        if (!item)
            continue;
        // Pen strokes and shapes are moved by the offset of the table, while other content is
        // placed at the top left corner of its cell.
        const ToolSelection::Tools group = content->objectTypeGroup();
        if (group == ToolSelection::T_PEN || group == ToolSelection::T_SHAPE)
            item->setTransform(QTransform::fromTranslate(-minX, -minY));
        else
            item->setTransform(QTransform::fromTranslate(cell->rect().x(), cell->rect().y()));
    }
    setTransform(QTransform::fromTranslate(minX, minY));
}

bool Table::allCellsFlagged() const
{
    return allCellMenusHidden();
}

bool Table::anyCellFlagged() const
{
    return std::any_of(m_cells.cbegin(), m_cells.cend(),
                       [](const TableCell *cell) { return cell->isCellSelected(); });
}

bool Table::isBorderDragged() const
{
    return std::any_of(m_borders.cbegin(), m_borders.cend(),
                       [](const TableBorder *border) { return border->dragged; });
}

bool Table::isBorderMoving() const
{
    return std::any_of(m_borders.cbegin(), m_borders.cend(),
                       [](const TableBorder *border) { return border->moving; });
}

void Table::growRowEndingAt(qreal y, qreal by)
{
    // Giving a cell a new rectangle can cause a layout that asks for more room again; the flag
    // turns such nested calls away. setProperties holds it too while it applies a record.
    if (m_holdRows || by <= 0)
        return;
    m_holdRows = true;
    prepareGeometryChange();
    // Cells starting at or below y move down, cells that reach y or pass it grow, and those above
    // stay. With y 30 and by 10, a cell from 0 to 30 becomes 0 to 40, one from 30 to 60 becomes 40
    // to 70, and one spanning both rows, 0 to 60, becomes 0 to 70.
    for (TableCell *cell : qAsConst(m_cells)) {
        QRectF r = cell->rect();
        if (r.top() > y || TableBorder::matches(r.top(), y))
            r.translate(0, by);
        else if (r.bottom() > y || TableBorder::matches(r.bottom(), y))
            r.setHeight(r.height() + by);
        else
            continue;
        cell->setRect(r);
    }
    // The borders are shifted and not rebuilt, so that pointers to them, such as the active
    // border, stay valid.
    for (TableBorder *border : qAsConst(m_borders))
        border->shiftBelow(y, by);
    fitToCells(false);
    m_holdRows = false;
}

bool Table::allCellMenusHidden() const
{
    return std::all_of(m_cells.cbegin(), m_cells.cend(),
                       [](const TableCell *cell) { return cell->isMenuHidden(); });
}

TableBorder *Table::activeBorder() const
{
    return m_activeBorder.data();
}

TableCellSelector *Table::selector() const
{
    return m_selector.data();
}

void Table::setActiveBorder(TableBorder *border)
{
    // At most one border is active, so the previous one is released and repainted first. Null just
    // releases it.
    if (m_activeBorder) {
        m_activeBorder->pressed = false;
        m_activeBorder->update();
    }
    m_activeBorder = border;
}

// Borders.

void Table::updateBorders()
{
    // Without cells no border is left behind that would point at deleted cells.
    for (TableCell *cell : qAsConst(m_cells))
        cell->clearCellBorders();
    m_activeBorder = nullptr;
    qDeleteAll(m_borders);
    m_borders.clear();
    if (m_cells.isEmpty())
        return;

    // The index refers to cells by their position in m_cells, so neither the list nor the
    // rectangles may change while it is in use.
    const TableCornerIndex index(m_cells);
    for (TableCell *cell : qAsConst(m_cells)) {
        for (int side = TableCell::Left; side <= TableCell::Bottom; ++side) {
            const auto s = static_cast<TableCell::Side>(side);
            // A side that already has a border was joined to it while an earlier border was
            // extended. This is what makes neighbours share one: a grid of two by two cells ends
            // up with six borders, three upright and three level, not sixteen.
            if (cell->cellBorder(s))
                continue;
            const QRectF r = cell->rect();
            TableBorder *border = nullptr;
            switch (s) {
            case TableCell::Left:
                border = new TableBorder(this, true, r.topLeft(), r.bottomLeft());
                break;
            case TableCell::Top:
                border = new TableBorder(this, false, r.topLeft(), r.topRight());
                break;
            case TableCell::Right:
                border = new TableBorder(this, true, r.topRight(), r.bottomRight());
                break;
            case TableCell::Bottom:
                border = new TableBorder(this, false, r.bottomLeft(), r.bottomRight());
                break;
            }
            // The border starts as this one side and is entered on the cell before it is extended,
            // so that the extension does not take the same side again.
            cell->setCellBorder(s, border);
            border->cells.append(cell);
            extendBorder(border, index);
            m_borders.append(border);
        }
    }
    prepareGeometryChange();
}

void Table::extendBorder(TableBorder *border)
{
    // Builds an index for this one border. updateBorders uses the other overload, to share one
    // index among all the borders it makes.
    extendBorder(border, TableCornerIndex(m_cells));
}

void Table::extendBorder(TableBorder *border, const TableCornerIndex &index)
{
    // Each pass over the cells in order stops at the first cell whose corner continues the
    // border; the cells before it whose edge lies within the border join it on the way. The
    // index finds that cell and those edges without walking the cells, giving the same
    // borders with the same cell lists as the walk.
    using Corner = TableCornerIndex::Corner;
    struct Extension
    {
        Corner corner;
        bool atSecondEnd; // the corner matches p2, which moves; otherwise p1 moves
        Corner newEnd;
        TableCell::Side joined;
    };
    // The first row reads: a cell whose top left corner lies at p2 carries the border on along its
    // top side, and p2 moves to that cell's top right corner. A border from (0, 0) to (100, 0)
    // that meets a cell from x 100 to 200 then ends at (200, 0). The second row does the same
    // leftwards from p1.
    static const Extension horizontal[4] = {
            {TableCornerIndex::TopLeft, true, TableCornerIndex::TopRight, TableCell::Top},
            {TableCornerIndex::TopRight, false, TableCornerIndex::TopLeft, TableCell::Top},
            {TableCornerIndex::BottomLeft, true, TableCornerIndex::BottomRight, TableCell::Bottom},
            {TableCornerIndex::BottomRight, false, TableCornerIndex::BottomLeft, TableCell::Bottom},
    };
    // The same four cases turned upright: p2 moves down and p1 moves up, along left or right
    // sides.
    static const Extension vertical[4] = {
            {TableCornerIndex::TopLeft, true, TableCornerIndex::BottomLeft, TableCell::Left},
            {TableCornerIndex::BottomLeft, false, TableCornerIndex::TopLeft, TableCell::Left},
            {TableCornerIndex::TopRight, true, TableCornerIndex::BottomRight, TableCell::Right},
            {TableCornerIndex::BottomRight, false, TableCornerIndex::TopRight, TableCell::Right},
    };
    const Extension *extensions = border->vertical ? vertical : horizontal;
    const TableCell::Side nearSide = border->vertical ? TableCell::Left : TableCell::Top;
    const TableCell::Side farSide = border->vertical ? TableCell::Right : TableCell::Bottom;

    // The cells along the border's line, kept while the line stays where it is.
    QVector<int> candidates;
    qreal candidatesLine = 0;
    bool haveCandidates = false;
    for (;;) {
        // The continuing cell with the lowest position wins among the four cases; on a tie the
        // earlier row of the table is kept.
        int first = -1;
        const Extension *used = nullptr;
        for (int c = 0; c < 4; ++c) {
            const Extension &extension = extensions[c];
            const QPointF end = extension.atSecondEnd ? border->p2 : border->p1;
            // A cell already joined on that side cannot continue the border again: for a cell
            // a pixel wide or less the end would stay where it is and the walk never end.
            const int found = index.firstAtCorner(extension.corner, end, [&](int position) {
                return m_cells.at(position)->cellBorder(extension.joined) != border;
            });
            if (found >= 0 && (first < 0 || found < first)) {
                first = found;
                used = &extension;
            }
        }

        // The cells before it whose near or far edge lies on the border and within its ends.
        const qreal line = border->vertical ? border->p1.x() : border->p1.y();
        // The line is read from p1, so only an extension at the first end can change it. Cells are
        // looked up again only then.
        if (!haveCandidates || line != candidatesLine) {
            const bool vertical = border->vertical;
            candidates = index.atEdge(
                    vertical ? TableCornerIndex::LeftEdge : TableCornerIndex::TopEdge, line);
            candidates += index.atEdge(
                    vertical ? TableCornerIndex::RightEdge : TableCornerIndex::BottomEdge, line);
            // Cells are joined in the order of the table's list, so the two results are merged
            // into that order. A very narrow cell can be found by both edges and must be looked at
            // only once.
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            candidatesLine = line;
            haveCandidates = true;
        }
        // A cell whose matching sides are all taken can join no more: it leaves the list.
        int kept = 0;
        for (int i = 0; i < candidates.size(); ++i) {
            const int position = candidates.at(i);
            // Cells from the continuing one onwards wait for a later pass, when the border may be
            // longer and take in more of them.
            if (first >= 0 && position >= first) {
                candidates[kept++] = position;
                continue;
            }
            TableCell *cell = m_cells.at(position);
            const QRectF r = cell->rect();
            bool inside;
            qreal nearEdge, farEdge;
            if (border->vertical) {
                // The whole side must lie between the ends as they were before this pass extends
                // the border. A cell further along stays a candidate for the next pass.
                inside = border->p1.y() <= r.y() && r.y() + r.height() <= border->p2.y();
                nearEdge = r.x();
                farEdge = r.x() + r.width();
            } else {
                inside = border->p1.x() <= r.x() && r.x() + r.width() <= border->p2.x();
                nearEdge = r.y();
                farEdge = r.y() + r.height();
            }
            const bool nearMatches = TableBorder::matches(nearEdge, line);
            const bool farMatches = TableBorder::matches(farEdge, line);
            // A side belongs to the border that took it first, so only free sides are joined.
            if (!cell->cellBorder(nearSide) && nearMatches && inside) {
                border->cells.append(cell);
                cell->setCellBorder(nearSide, border);
            }
            if (!cell->cellBorder(farSide) && farMatches && inside) {
                border->cells.append(cell);
                cell->setCellBorder(farSide, border);
            }
            if ((nearMatches && !cell->cellBorder(nearSide))
                || (farMatches && !cell->cellBorder(farSide)))
                candidates[kept++] = position;
        }
        candidates.resize(kept);
        // No cell continues the border. With first negative the loop above has looked at all
        // remaining candidates, so nothing is left to join.
        if (first < 0)
            return;

        TableCell *cell = m_cells.at(first);
        // The end takes the cell's actual corner, and the next pass searches from there.
        const QPointF newEnd = TableCornerIndex::cornerOf(cell->rect(), used->newEnd);
        (used->atSecondEnd ? border->p2 : border->p1) = newEnd;
        border->cells.append(cell);
        cell->setCellBorder(used->joined, border);
    }
}

// Merging.

void Table::initMergeCell(TableCell *cell)
{
    // A selector left from an unfinished merge is used again for the new cell. From here pointer
    // events go to the selector until the merge is applied or cancelled.
    if (!m_selector)
        m_selector = new TableCellSelector(this);
    m_selector->setCell(cell);
    m_merging = true;
}

void Table::updateMergeSelection()
{
    if (!m_selector)
        return;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    int area = 0;
    const QRectF frame = m_selector->frameRect();
    for (TableCell *cell : qAsConst(m_cells)) {
        const QRectF r = cell->rect();
        // Only cells that lie wholly inside the frame are marked; one that is merely touched is
        // not.
        if (frame.contains(r)) {
            cell->setCellSelected(true);
            area = int(area + r.width() * r.height());
            minX = std::min(minX, int(r.x()));
            maxX = std::max(maxX, int(r.x() + r.width()));
            minY = std::min(minY, int(r.y()));
            maxY = std::max(maxY, int(r.y() + r.height()));
        } else {
            cell->setCellSelected(false);
        }
    }
    // No marked cell leaves the box empty, and nothing to merge.
    const bool any = minX != INT_MAX;
    // The marked cells can be merged when their areas add up to their bounding box, which means
    // they fill a rectangle. Three cells of 100 by 30 out of a two by two block cover 9000 of
    // 12000 and are refused, all four are accepted. With no marked cell the limits are not
    // subtracted, as that would overflow.
    m_selector->setMergeable(any && qint64(area) == qint64(maxX - minX) * (maxY - minY));
    m_selector->setMergedRect(any ? QRectF(minX, minY, maxX - minX, maxY - minY) : QRectF());
}

void Table::applyMergeCell()
{
    if (!m_selector)
        return;
    prepareGeometryChange();
    TableCell *kept = m_selector->cell();
    // The cell that started the merge is the one that survives, so it must still be in the table.
    // Otherwise the merge is dropped with the cells unchanged.
    if (!m_selector->isMergeable() || !m_cells.contains(kept)) {
        cancelMergeCell();
        return;
    }
    for (int i = 0; i < m_cells.size();) {
        TableCell *cell = m_cells.at(i);
        if (cell != kept && cell->isCellSelected()) {
            m_cells.removeAt(i);
            delete cell;
        } else {
            ++i;
        }
    }
    // The merged rectangle is read while the selector still exists, and before deselectAllCells
    // takes the marks off.
    kept->setRect(m_selector->mergedRect());
    deselectAllCells();
    updateBorders();
    // Deleted later: the accept icon that asked for the merge is the selector's child.
    m_selector->hide();
    m_selector->deleteLater();
    m_selector = nullptr;
    m_merging = false;
    cellsChanged();
}

void Table::cancelMergeCell()
{
    // No change is reported, because marking cells alters no rectangle and nothing that is undone
    // as a step.
    deselectAllCells();
    if (m_selector) {
        m_selector->hide();
        m_selector->deleteLater();
    }
    m_selector = nullptr;
    m_merging = false;
}

// Records.

BProperties Table::properties(int mode)
{
    qDebug() << ">>>>READING TABLE PROPERTIES";
    BProperties record = BObject::properties(mode);
    // The count comes first and then one text per cell, in list order. setProperties reads exactly
    // this layout, so the two have to change together.
    const QString content = streamToBase64Text([this, mode](QDataStream &stream) {
        stream << qint32(m_cells.size());
        for (TableCell *cell : qAsConst(m_cells))
            stream << propertiesToDebugString(cell->properties(mode), 0);
    });
    insertIfChanged(kContent, content, record);
    insertIfChanged(kGeometry, rectToBase64(QRectF(m_tableRect)), record);
    return record;
}

void Table::setProperties(const BProperties &properties)
{
    qDebug() << ">>>>SETTING TABLE PROPERTIES";
    BObject::setProperties(properties);
    const auto geometry = properties.constFind(kGeometry);
    if (geometry != properties.constEnd())
        m_tableRect = rectFromBase64(geometry.value()).toRect();

    // A change record without "content" says nothing of the cells: they all stay.
    const auto content = properties.constFind(kContent);
    if (content == properties.constEnd())
        return;
    const QByteArray bytes = fromBase64Text(content.value());
    QDataStream stream(bytes);
    qint32 count = 0;
    stream >> count;
    // Every cell takes bytes of its own, so a count above the bytes left is damage.
    if (stream.status() != QDataStream::Ok || count < 0 || count > bytes.size()) {
        qWarning().noquote() << "Error: table cell count does not fit its data, cells kept:"
                             << objectId() << count;
        reportDamage();
        return;
    }
    // Remembered before any record is applied, so that the end can tell whether cells or
    // rectangles really changed.
    const QVector<QPair<TableCell *, QRectF>> before = cellLayout();
    // The record's rectangles hold as they are: a cell laid out while they are applied does
    // not push the others.
    const QScopedValueRollback<bool> holdRows(m_holdRows, true);
    QSet<QString> ids;
    QVector<TableCell *> added;
    // The first cell of each id, as a walk through the cells in order finds it.
    QHash<QString, TableCell *> byId;
    byId.reserve(m_cells.size());
    for (TableCell *cell : qAsConst(m_cells)) {
        // With duplicate ids the first cell keeps the entry, and records of that id go to it.
        if (!byId.contains(cell->objectId()))
            byId.insert(cell->objectId(), cell);
    }
    for (qint32 i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok) {
            qWarning().noquote() << "Error: table cell data ends early, cells kept:" << objectId()
                                 << "cells read:" << i;
            // The cells not read are not known to be gone: none is deleted.
            updateBorders();
            reportDamage();
            return;
        }
        const BProperties record = parseKeyValueText(text);
        const QString id = record.value(kObjectId);
        ids.insert(id);
        // Cells are matched by id and updated in place, so existing cells survive and pointers to
        // them stay good. Only an unknown id makes a new cell, added at the end of the list.
        TableCell *cell = byId.value(id);
        if (!cell) {
            cell = new TableCell(this, QRectF(), nullptr, QString());
            m_cells.append(cell);
            added.append(cell);
        }
        cell->setProperties(record);
        // A new cell has its final id only after its record is applied. Entering it here lets a
        // later record of the same id find it instead of making a second cell.
        if (!byId.contains(cell->objectId()))
            byId.insert(cell->objectId(), cell);
    }
    // Reached only when all records were read, so a cell whose id did not appear is one the record
    // no longer has.
    for (int i = 0; i < m_cells.size();) {
        TableCell *cell = m_cells.at(i);
        if (ids.contains(cell->objectId())) {
            ++i;
            continue;
        }
        m_cells.removeAt(i);
        // Deleted through the event loop: the cell may be the one whose event got us here.
        cell->hide();
        // Without its parent the cell moves to the top level of the scene, so it must be taken out
        // of that as well. The table's destruction then cannot delete it a second time before the
        // event loop does.
        cell->setParentItem(nullptr);
        if (cell->scene())
            cell->scene()->removeItem(cell);
        cell->deleteLater();
    }
    // Borders follow from the cells and their order alone: when the record changed neither,
    // the ones there are those a rebuild would make. Opening a page applies a table's
    // record right after building it from the same cells.
    if (!sameCells(before))
        updateBorders();
}

QVector<QPair<TableCell *, QRectF>> Table::cellLayout() const
{
    QVector<QPair<TableCell *, QRectF>> layout;
    layout.reserve(m_cells.size());
    for (TableCell *cell : m_cells)
        layout.append(qMakePair(cell, cell->rect()));
    return layout;
}

bool Table::sameCells(const QVector<QPair<TableCell *, QRectF>> &layout) const
{
    // A table without borders never counts as unchanged, so its borders do get built.
    if (layout.size() != m_cells.size() || m_borders.isEmpty())
        return false;
    for (int i = 0; i < layout.size(); ++i) {
        // Pointers are only compared, never followed, as the layout may name cells that are
        // already on their way to deletion. The order counts too, because borders depend on it.
        if (layout.at(i).first != m_cells.at(i) || layout.at(i).second != m_cells.at(i)->rect())
            return false;
    }
    return true;
}

void Table::reportDamage()
{
    DamageNotice::report(tr("A table in this document is damaged; its cells were kept."));
}

// Pointer input.

void Table::forward(QGraphicsItem *item, QGraphicsSceneMouseEvent *event)
{
    if (!item)
        return;
    // Item positions in an event are in the receiver's own coordinates, so each receiver gets a
    // copy with them mapped from the scene. The original event stays as it was for the next
    // receiver.
    QGraphicsSceneMouseEvent copy(event->type());
    copy.setWidget(event->widget());
    copy.setButton(event->button());
    copy.setButtons(event->buttons());
    copy.setModifiers(event->modifiers());
    copy.setScenePos(event->scenePos());
    copy.setScreenPos(event->screenPos());
    copy.setLastScenePos(event->lastScenePos());
    copy.setLastScreenPos(event->lastScreenPos());
    copy.setPos(item->mapFromScene(event->scenePos()));
    copy.setLastPos(item->mapFromScene(event->lastScenePos()));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        copy.setButtonDownPos(button, item->mapFromScene(event->buttonDownScenePos(button)));
        copy.setButtonDownScenePos(button, event->buttonDownScenePos(button));
        copy.setButtonDownScreenPos(button, event->buttonDownScreenPos(button));
    }
    // The receiver starts with an event that is not accepted, and its answer stays in the copy;
    // the callers accept the original themselves.
    copy.setAccepted(false);
    if (item->scene())
        item->scene()->sendEvent(item, &copy);
}

QVector<TableCell *> Table::cellsAt(const QPointF &position) const
{
    QVector<TableCell *> result;
    for (TableCell *cell : m_cells) {
        const QPoint local = cell->mapFromItem(this, position).toPoint();
        // The edges of a rectangle count as inside, so a point on a shared edge gives both cells:
        // x 100 between cells from 0 to 100 and 100 to 200 finds the two of them.
        if (cell->rect().contains(local))
            result.append(cell);
    }
    return result;
}

QGraphicsItem *Table::mergeTarget(QGraphicsSceneMouseEvent *event)
{
    // Only a press chooses the target anew; moves and the release go to the icon that took the
    // press, even when the pointer has left it.
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        // An icon of the frame under the pointer takes the press and what follows it, as
        // the scene would give them to it: the selection frame over a selected table
        // hands the table its events, not the icon.
        m_pressedIcon = nullptr;
        if (m_selector) {
            for (ControlIcon *icon : m_selector->icons()) {
                if (icon->isVisible()
                    && icon->boundingRect().contains(icon->mapFromScene(event->scenePos())))
                    m_pressedIcon = icon;
            }
        }
    }
    if (m_pressedIcon)
        return m_pressedIcon;
    return m_selector;
}

void Table::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_bordersMoved = false;
    if (m_merging) {
        // While merging, the cells and borders get no events, so no other edit can start under the
        // selector.
        forward(mergeTarget(event), event);
        event->accept();
        return;
    }
    // The position from the scene: the selection frame forwards events in its own
    // coordinates.
    const QPointF position = mapFromScene(event->scenePos());
    for (TableCell *cell : cellsAt(position)) {
        // The handler of one cell may remove others, so each is checked against the current list
        // before it is used.
        if (m_cells.contains(cell))
            forward(cell, event);
    }
    // Works on a copy, because a handler may rebuild the borders. The check against the current
    // list comes before the pointer is followed, as a border may be deleted by then.
    const QVector<TableBorder *> borders = m_borders;
    for (TableBorder *border : borders) {
        if (m_borders.contains(border)
            && border->boundingRect().contains(border->mapFromItem(this, position)))
            forward(border, event);
    }
    event->accept();
}

void Table::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_merging) {
        forward(mergeTarget(event), event);
        return;
    }
    if (!isBorderDragged() || !m_activeBorder)
        return;
    // Noted here and reported once on release, so a whole drag becomes one change and not one for
    // each move.
    m_bordersMoved = true;
    forward(m_activeBorder, event);
}

void Table::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_merging) {
        QGraphicsItem *target = mergeTarget(event);
        // Forgotten before the release is forwarded, since the icon's answer may end the merge and
        // drop the selector. The local target still receives the event.
        m_pressedIcon = nullptr;
        forward(target, event);
        event->accept();
        return;
    }
    for (TableCell *cell : cellsAt(mapFromScene(event->scenePos())))
        forward(cell, event);
    // The active border gets the release wherever the pointer is, so a drag ends properly outside
    // it too.
    if (m_activeBorder)
        forward(m_activeBorder, event);
    event->accept();
    // Reported after the border has handled the release, so the change includes what it did there.
    if (m_bordersMoved)
        cellsChanged();
}

void Table::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    for (TableCell *cell : cellsAt(mapFromScene(event->scenePos())))
        forward(cell, event);
    event->accept();
}

#include "moc_table.cpp"
