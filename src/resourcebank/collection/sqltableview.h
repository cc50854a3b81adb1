#ifndef SQLTABLEVIEW_H
#define SQLTABLEVIEW_H

#include <QModelIndexList>
#include <QTableView>

// The collection search's result table: every change of the selection is reported with the
// cells now selected, which the check marks follow.
class SqlTableView : public QTableView
{
    Q_OBJECT
public:
    explicit SqlTableView(QWidget *parent = nullptr);

signals:
    // The selected cells of the visible columns.
    void updateSelected(QModelIndexList selected);

protected slots:
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
};

#endif // SQLTABLEVIEW_H
