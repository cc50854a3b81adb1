#include "staletempfolders.h"

#include "platform/platformprocesses.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString kOwnerFile = QStringLiteral(".owner");
// The owner file holds two numbers; anything larger was not written by the program.
constexpr qint64 kOwnerFileMaxSize = 64;
constexpr QFileDevice::Permissions kOwnerOnly
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                             | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                             | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Descriptors of the folders this process holds, locked for as long as it runs; the system
// drops the locks when the process ends, however it ends.
QHash<QString, int> &heldFolders()
{
    static QHash<QString, int> held;
    return held;
}

int openFolder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// "pid start-time" of the process; the start time tells a reused id from the owner.
QByteArray ownerRecord(qint64 pid)
{
    return QByteArray::number(pid) + ' ' + QByteArray::number(PlatformProcesses::startTime(pid));
}

// The pattern of the folder names: the part before the random characters and their count.
bool samePattern(const QString &name, const QString &ownName)
{
    const int dash = ownName.lastIndexOf(QLatin1Char('-'));
    return dash > 0 && name.size() == ownName.size() && name.startsWith(ownName.left(dash + 1));
}

// True only for a folder that the program made for a run that has ended.
bool isStale(const QFileInfo &folder)
{
    if (!folder.isDir() || folder.isSymLink() || folder.ownerId() != ::geteuid())
        return false;
    if ((folder.permissions() & kOwnerOnly) != kOwnerOnly || (folder.permissions() & kOthers))
        return false;
    const QFileInfo ownerInfo(QDir(folder.filePath()).filePath(kOwnerFile));
    if (!ownerInfo.isFile() || ownerInfo.isSymLink() || ownerInfo.size() > kOwnerFileMaxSize)
        return false;
    QFile owner(ownerInfo.filePath());
    if (!owner.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = owner.readAll().simplified().split(' ');
    bool pidOk = false;
    bool startOk = false;
    const qint64 pid = fields.value(0).toLongLong(&pidOk);
    const qint64 start = fields.value(1).toLongLong(&startOk);
    if (!pidOk || !startOk || pid <= 0 || fields.size() != 2)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return false;
    const qint64 running = PlatformProcesses::startTime(pid);
    return running < 0 || running != start;
}

// The record is only text in the folder and may have been overwritten; a running program
// holds the lock on its folder, which nothing written into the folder can take away.
bool isHeldByARunningProgram(int descriptor)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return false;
    return errno == EWOULDBLOCK;
}
} // namespace

bool StaleTempFolders::markOwner(const QString &folder)
{
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (!heldFolders().contains(path)) {
        const int descriptor = openFolder(path);
        if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            heldFolders().insert(path, descriptor);
        } else {
            qDebug().noquote() << "Unable to hold the temporary folder" << folder;
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }
    // Written in place and not flushed to the disk: the wait fell on every start. A record
    // read half-written cannot cost a running program its folder, which its lock keeps; after
    // a power cut no owner runs any more.
    QFile file(QDir(folder).filePath(kOwnerFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "Unable to record the owner of" << folder;
        return false;
    }
    const QByteArray record = ownerRecord(QCoreApplication::applicationPid()) + '\n';
    return file.write(record) == record.size() && file.flush();
}

int StaleTempFolders::removeBeside(const QString &ownFolder)
{
    const QFileInfo own(ownFolder);
    const QString ownName = own.fileName();
    if (!samePattern(ownName, ownName))
        return 0;
    const QString ownPath = own.canonicalFilePath();
    int removed = 0;
    const QFileInfoList entries = own.dir().entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot
                                                          | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!samePattern(entry.fileName(), ownName) || entry.canonicalFilePath() == ownPath)
            continue;
        if (!isStale(entry))
            continue;
        // Held locked while it is removed, so that it is checked and removed as one step.
        const int descriptor = openFolder(entry.filePath());
        if (descriptor < 0)
            continue;
        if (isHeldByARunningProgram(descriptor)) {
            qDebug().noquote() << "Left the temporary folder of a running program:"
                               << entry.filePath();
            ::close(descriptor);
            continue;
        }
        // removeRecursively() deletes links without following them.
        const bool gone = QDir(entry.filePath()).removeRecursively();
        ::close(descriptor);
        if (gone) {
            qDebug().noquote() << "Removed the temporary folder of an ended run:"
                               << entry.filePath();
            ++removed;
        } else {
            qDebug().noquote() << "Unable to remove the temporary folder of an ended run:"
                               << entry.filePath();
        }
    }
    return removed;
}
