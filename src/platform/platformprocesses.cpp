#include "platformprocesses.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

QList<qint64> PlatformProcesses::processesOfExecutable(const QString &executablePath)
{
    QList<qint64> result;
    const QString target = QFileInfo(executablePath).canonicalFilePath();
    if (target.isEmpty())
        return result;

    const qint64 self = ::getpid();
    const QFileInfoList entries = QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.fileName().toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        // Another user's process gives no readable link, so it is never matched.
        if (entry.ownerId() != ::getuid())
            continue;
        const QString exe = QFileInfo(entry.filePath() + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty() && QFileInfo(exe).canonicalFilePath() == target)
            result.append(pid);
    }
    return result;
}

int PlatformProcesses::terminateProcessesOfExecutable(const QString &executablePath)
{
    int signalled = 0;
    for (qint64 pid : processesOfExecutable(executablePath)) {
        if (::kill(static_cast<pid_t>(pid), SIGTERM) == 0)
            ++signalled;
    }
    return signalled;
}
