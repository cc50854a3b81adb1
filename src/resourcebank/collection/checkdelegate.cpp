/*
 * Holds a mark per row number in one hash that painting, selection and the bulk slots share.
 * updateSelected changes single rows and asks the view to repaint their check cells, while
 * selectAll and clearSelections change the hash as a whole and refresh the viewport. Marks belong
 * to row numbers, so they lose their meaning when the model's result changes.
 */
#include "checkdelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>

CheckDelegate::CheckDelegate(QAbstractItemView *view) : QItemDelegate(view), view(view) { }

void CheckDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    if (index.column() != kCheckColumn)
        return;
    painter->save();
    if (!checkStates.contains(index.row()))
        checkStates.insert(index.row(), 0);
    // The box sits 5 pixels in from the cell's corner: a cell at (100, 40) gets a 15 by 15 box at
    // (105, 45).
    const QRect box(option.rect.left() + 5, option.rect.top() + 5, 15, 15);
    drawCheck(painter, option, box, isChecked(index.row()) ? Qt::Checked : Qt::Unchecked);
    painter->restore();
}

QSize CheckDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(50, 25);
}

QList<int> CheckDelegate::checkedRows() const
{
    QList<int> rows;
    for (auto it = checkStates.cbegin(); it != checkStates.cend(); ++it) {
        if (it.value().toInt() > 0)
            rows.append(it.key());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CheckDelegate::updateCheckState(QModelIndex index)
{
    // A row not painted yet counts as unchecked, so its first click checks it.
    const int row = index.row();
    checkStates.insert(row, isChecked(row) ? 0 : 1);
    repaint(index);
    emit sizeHintChanged(index);
}

void CheckDelegate::selectAll()
{
    // rowCount covers just the rows the model has fetched, so a caller who wants the whole result
    // must fetch the rest first.
    const int rows = view && view->model() ? view->model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        checkStates.insert(row, 1);
    if (view)
        view->viewport()->update();
}

void CheckDelegate::clearSelections()
{
    checkStates.clear();
    if (!view)
        return;
    view->clearSelection();
    if (view->model() && view->model()->rowCount() > 0)
        emit sizeHintChanged(view->model()->index(0, 0));
    view->viewport()->update();
}

void CheckDelegate::updateSelected(const QModelIndexList &selected)
{
    for (const QModelIndex &index : selected) {
        if (index.column() == kCheckColumn) {
            updateCheckState(index);
        } else {
            checkStates.insert(index.row(), 1);
            repaint(index);
            emit sizeHintChanged(index);
        }
    }
}

void CheckDelegate::repaint(const QModelIndex &index)
{
    // The changed cell may lie in another column, but the mark is drawn in the check column of its
    // row.
    if (view)
        view->update(index.sibling(index.row(), kCheckColumn));
}

#include "moc_checkdelegate.cpp"
