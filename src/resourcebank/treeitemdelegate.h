#ifndef TREEITEMDELEGATE_H
#define TREEITEMDELEGATE_H

#include <QStyledItemDelegate>

// Draws the folder tree's rows with their font, icon and size multiplied by one factor.
class TreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TreeItemDelegate(QObject *parent = nullptr);

    void setFactor(double factor) { sizeFactor = factor; }
    double factor() const { return sizeFactor; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QStyleOptionViewItem scaled(const QStyleOptionViewItem &option) const;

    double sizeFactor = 1.0;
};

#endif // TREEITEMDELEGATE_H
