#include "platformdisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <sys/statvfs.h>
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
    // Asked of the path itself, not through the mount table: containers and chroots often
    // list no entry for their root, and the folder answers all the same.
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty())
        return -1;
    struct statvfs info;
    int result;
    do {
        result = ::statvfs(encoded.constData(), &info);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        return -1;
    const qint64 blockSize = qint64(info.f_frsize ? info.f_frsize : info.f_bsize);
    return qint64(info.f_bavail) * blockSize;
}

bool PlatformDisk::acceptsFileName(const QString &folder, const QString &fileName)
{
    const qint64 nameBytes = QFile::encodeName(fileName).size();
    const qint64 pathBytes = QFile::encodeName(QDir(folder).filePath(fileName)).size();
    return nameBytes <= folderLimit(folder, _PC_NAME_MAX, kDefaultNameMax)
           // The limit counts the terminating zero.
           && pathBytes < folderLimit(folder, _PC_PATH_MAX, kDefaultPathMax);
}
