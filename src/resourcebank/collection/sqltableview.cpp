#include "sqltableview.h"

SqlTableView::SqlTableView(QWidget *parent) : QTableView(parent) { }

void SqlTableView::selectionChanged(const QItemSelection &selected,
                                    const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // The table's own list leaves out the cells of hidden columns.
    emit updateSelected(selectedIndexes());
}

#include "moc_sqltableview.cpp"
