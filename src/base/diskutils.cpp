#include "diskutils.h"

#include "platform/platformdisk.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// The shortest path that can name a drive root: a letter, a colon and a separator on the
// systems with drive letters; shorter paths are refused the same way everywhere.
constexpr int kMinimumPathLength = 3;
} // namespace

qint64 DiskUtils::freeSpace(const QString &path)
{
    if (path.size() < kMinimumPathLength) {
        qDebug().noquote() << QStringLiteral(
                "DiskUtils: Path size is < 3. No drive leter information!");
        return UnknownSpace;
    }
    // Without drive letters the root is the file system that holds the path.
    const qint64 available = PlatformDisk::availableBytes(path);
    if (available < 0) {
        qDebug().noquote() << QStringLiteral("DiskUtils: error on GetDiskFreeSpaceEx()");
        return UnknownSpace;
    }
    return available;
}

void DiskUtils::syncFolderOf(const QString &filePath)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#else
    Q_UNUSED(filePath)
#endif
}
