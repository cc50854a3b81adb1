#ifndef CHECKDELEGATE_H
#define CHECKDELEGATE_H

#include <QHash>
#include <QItemDelegate>
#include <QModelIndexList>
#include <QVariant>

class QAbstractItemView;

// Draws and keeps the check mark of each result row in the check column; the checked rows
// are the ones placed on the page. Rows are counted by their number in the result.
class CheckDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCheckColumn = 7;

    explicit CheckDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    bool isChecked(int row) const { return checkStates.value(row).toInt() > 0; }
    // The checked rows in ascending order.
    QList<int> checkedRows() const;
    // Applies the table's new selection: a cell of the check column toggles its row, any
    // other cell checks it.
    void updateSelected(const QModelIndexList &selected);

public slots:
    void updateCheckState(QModelIndex index);
    void selectAll();
    void clearSelections();

private:
    void repaint(const QModelIndex &index);

    QAbstractItemView *view = nullptr;
    // Painting gives a row without an entry its 0.
    mutable QHash<int, QVariant> checkStates;
};

#endif // CHECKDELEGATE_H
