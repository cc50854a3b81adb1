#ifndef ICONDELEGATE_H
#define ICONDELEGATE_H

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPixmap>

// Draws a result row's preview in the type column: the picture itself for an "Image" item,
// a file-format icon for the other media, the failure icon when the item's file is missing.
class IconDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kTypeColumn = 1;
    static constexpr int kPathColumn = 5;

    explicit IconDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The preview drawn for a file of that type into a cell of that height; null when
    // nothing is drawn. Pictures are decoded once per file and height.
    QPixmap preview(const QString &path, const QString &type, int cellHeight) const;

private:
    mutable QHash<QString, QPixmap> previews;
};

#endif // ICONDELEGATE_H
