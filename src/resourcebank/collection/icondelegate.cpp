/*
 * Paints a preview centred in its cell, taking path and type from the row's model. paint calls
 * rowPreview, which turns the stored path into a file through the resolver, and preview, which
 * picks a picture or icon and scales it to the cell. Two caches, one for resolved paths and one
 * for pixmaps, keep repeated painting away from the disk and live as long as the delegate.
 */
#include "icondelegate.h"

#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyle>

namespace {
// What the picture of a file of that type is, or an empty text when none is drawn.
QString pictureFile(const QString &path, const QString &type)
{
    // Tested before the type, so a missing file shows the failure icon whatever its type. An empty
    // path does not exist either, which is how an unresolved row gets that icon.
    if (!QFileInfo::exists(path))
        return QStringLiteral(":/icons/icons/Settings/Failed.png");
    if (type == QLatin1String("Text"))
        return QStringLiteral(":/icons/icons/fileFormats/text.png");
    if (type == QLatin1String("Audio"))
        return QStringLiteral(":/icons/icons/fileFormats/mp3.png");
    if (type == QLatin1String("Video"))
        return QStringLiteral(":/icons/icons/fileFormats/mp4.png");
    if (type == QLatin1String("Image"))
        return path;
    return QString();
}
} // namespace

IconDelegate::IconDelegate(QObject *parent) : QAbstractItemDelegate(parent) { }

QPixmap IconDelegate::preview(const QString &path, const QString &type, int cellHeight) const
{
    const QString file = pictureFile(path, type);
    if (file.isEmpty() || cellHeight <= 0)
        return QPixmap();
    // Keyed by the file drawn, not the row's path, so rows with the same icon and height share an
    // entry.
    const QString key = QString::number(cellHeight) + QLatin1Char('|') + file;
    const auto known = previews.constFind(key);
    if (known != previews.constEnd())
        return known.value();
    // A catalogue picture may be large: it is decoded once, straight at the cell's size.
    PictureFileReader reader(file);
    const QSize size = reader.size();
    QPixmap pixmap;
    const int height = int(0.85 * cellHeight);
    if (size.isValid() && size.height() > 0 && height > 0) {
        // The width follows the picture's proportions: 800 by 600 in a cell 40 high gives a height
        // of 34 and a width of 45. A very narrow picture can come out at width 0 and then stays
        // null.
        const int width = int(size.width() * double(height) / size.height());
        if (width > 0) {
            const QSize target(width, height);
            reader.setScaledSize(target);
            QImage image = LimitedImageReader::read(reader);
            // A picture too large to decode at once comes at the reader's own limit.
            if (!image.isNull() && image.size() != target)
                image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            pixmap = QPixmap::fromImage(image);
        }
    }
    // A null pixmap is stored too, so an unreadable picture is not tried again at each paint.
    previews.insert(key, pixmap);
    return pixmap;
}

QPixmap IconDelegate::rowPreview(const QString &stored, const QString &type, int cellHeight) const
{
    if (!resolve)
        return preview(stored, type, cellHeight);
    // Resolved once per row path: painting runs often and the rule writes to the log.
    auto known = resolved.constFind(stored);
    if (known == resolved.constEnd())
        known = resolved.insert(stored, resolve(stored));
    return preview(known.value(), type, cellHeight);
}

void IconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // The base class paints nothing itself, so the selection highlight has to be drawn here,
    // before the picture.
    if (option.state & QStyle::State_Selected) {
        const QPalette::ColorGroup group =
                option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    }
    const QAbstractItemModel *model = index.model();
    if (!model)
        return;
    const QString path = model->index(index.row(), kPathColumn).data().toString();
    const QString type = model->index(index.row(), kTypeColumn).data().toString();
    const QPixmap pixmap = rowPreview(path, type, option.rect.height());
    if (pixmap.isNull())
        return;
    const QRect target(QPoint(option.rect.center().x() - pixmap.width() / 2,
                              option.rect.center().y() - pixmap.height() / 2),
                       pixmap.size());
    painter->drawPixmap(target, pixmap);
}

QSize IconDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(50, 25);
}

#include "moc_icondelegate.cpp"
