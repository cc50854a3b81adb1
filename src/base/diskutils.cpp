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

QString DiskUtils::portableBaseName(const QString &text, const QString &fallback)
{
    QString name;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            continue;
        name += c;
    }
    name = name.simplified();
    // A name of dots alone, or with a leading or trailing dot, reads as a folder or a hidden file.
    while (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
        name = name.startsWith(QLatin1Char('.')) ? name.mid(1).trimmed()
                                                 : name.chopped(1).trimmed();
    return name.isEmpty() ? fallback : name;
}
