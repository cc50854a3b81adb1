#include "platformdisk.h"

#include <QFileInfo>
#include <QStorageInfo>

qint64 PlatformDisk::availableBytes(const QString &path)
{
    // QStorageInfo climbs to the mount point itself; a path that does not exist
    // would silently report the root file system, so refuse it here.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}
