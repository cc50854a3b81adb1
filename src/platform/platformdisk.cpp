#include "platformdisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <climits>
#include <unistd.h>

namespace {
// Used when the folder does not answer (it may not exist yet): the common Linux limits.
constexpr long kDefaultNameMax = 255;
constexpr long kDefaultPathMax = PATH_MAX;

long folderLimit(const QString &folder, int name, long fallback)
{
    const QByteArray encoded = QFile::encodeName(folder);
    const long limit = encoded.isEmpty() ? -1 : ::pathconf(encoded.constData(), name);
    return limit > 0 ? limit : fallback;
}
} // namespace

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

bool PlatformDisk::acceptsFileName(const QString &folder, const QString &fileName)
{
    const qint64 nameBytes = QFile::encodeName(fileName).size();
    const qint64 pathBytes = QFile::encodeName(QDir(folder).filePath(fileName)).size();
    return nameBytes <= folderLimit(folder, _PC_NAME_MAX, kDefaultNameMax)
           // The limit counts the terminating zero.
           && pathBytes < folderLimit(folder, _PC_PATH_MAX, kDefaultPathMax);
}
