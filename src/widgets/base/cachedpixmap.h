#ifndef CACHEDPIXMAP_H
#define CACHEDPIXMAP_H

#include <QPixmap>
#include <QString>

// Loads a picture through the process-wide pixmap cache, so that the many widgets showing
// the same icon read its file once. An empty path or an unreadable file gives a null pixmap.
QPixmap cachedPixmap(const QString &path);

#endif // CACHEDPIXMAP_H
