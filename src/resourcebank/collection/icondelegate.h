#ifndef ICONDELEGATE_H
#define ICONDELEGATE_H

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPixmap>

#include <functional>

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
    // Turns a catalogue's path into the file to show, or an empty text for none; the same
    // rule that decides which files Open places.
    void setFileResolver(const std::function<QString(const QString &)> &resolver)
    {
        resolve = resolver;
        resolved.clear();
    }
    // The preview of a catalogue row: its path resolved first; a path that resolves to
    // nothing shows the failure icon and no file is read.
    QPixmap rowPreview(const QString &stored, const QString &type, int cellHeight) const;

private:
    mutable QHash<QString, QPixmap> previews;
    std::function<QString(const QString &)> resolve;
    mutable QHash<QString, QString> resolved;
};

#endif // ICONDELEGATE_H
