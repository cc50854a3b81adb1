#include "cachedpixmap.h"

#include <QPixmapCache>

namespace {
// Room for the icons and backgrounds of the whole interface, in kilobytes.
constexpr int kMinimumCacheLimitKb = 102400;
} // namespace

QPixmap cachedPixmap(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();

    if (QPixmapCache::cacheLimit() < kMinimumCacheLimitKb)
        QPixmapCache::setCacheLimit(kMinimumCacheLimitKb);

    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap(path);
        if (!pixmap.isNull())
            QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}
