/*
 * Scales a tree row by changing a copy of its style option, which painting and measuring both hand
 * to the base delegate.
 */
#include "treeitemdelegate.h"

TreeItemDelegate::TreeItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QStyleOptionViewItem TreeItemDelegate::scaled(const QStyleOptionViewItem &option) const
{
    QStyleOptionViewItem copy(option);
    // A font sized in pixels reports a point size of -1 and is left as it is, since
    // setPointSizeF() needs a positive value.
    if (copy.font.pointSizeF() > 0)
        copy.font.setPointSizeF(copy.font.pointSizeF() * sizeFactor);
    copy.decorationSize = copy.decorationSize * sizeFactor;
    return copy;
}

void TreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, scaled(option), index);
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy = scaled(option);
    copy.rect.setSize(copy.rect.size() * sizeFactor);
    return QStyledItemDelegate::sizeHint(copy, index);
}

#include "moc_treeitemdelegate.cpp"
