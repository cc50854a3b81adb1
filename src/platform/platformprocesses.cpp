#include "platformprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
// Each of the current user's other processes with the program file it runs.
template<typename Visit>
void visitOwnProcesses(Visit visit)
{
    const qint64 self = ::getpid();
    const QFileInfoList entries
            = QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.fileName().toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        // Another user's process gives no readable link, so it is never matched.
        if (entry.ownerId() != ::getuid())
            continue;
        const QString exe = QFileInfo(entry.filePath() + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty())
            visit(pid, exe);
    }
}
} // namespace

QList<qint64> PlatformProcesses::processesOfExecutable(const QString &executablePath)
{
    QList<qint64> result;
    const QString target = QFileInfo(executablePath).canonicalFilePath();
    if (target.isEmpty())
        return result;
    visitOwnProcesses([&](qint64 pid, const QString &exe) {
        if (QFileInfo(exe).canonicalFilePath() == target)
            result.append(pid);
    });
    return result;
}

QList<qint64> PlatformProcesses::processesNamed(const QString &fileName)
{
    QList<qint64> result;
    if (fileName.isEmpty())
        return result;
    visitOwnProcesses([&](qint64 pid, const QString &exe) {
        if (QFileInfo(exe).fileName() == fileName)
            result.append(pid);
    });
    return result;
}

QStringList PlatformProcesses::arguments(qint64 pid)
{
    QStringList result;
    if (pid <= 0)
        return result;
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!QFileInfo(commandLine.fileName()).exists()
        || QFileInfo(commandLine.fileName()).ownerId() != ::getuid()
        || !commandLine.open(QIODevice::ReadOnly))
        return result;
    // One argument after the other, each ended by a zero byte.
    const QList<QByteArray> parts = commandLine.readAll().split('\0');
    for (int i = 0; i < parts.size(); ++i) {
        if (i == parts.size() - 1 && parts.at(i).isEmpty())
            break;
        result.append(QString::fromLocal8Bit(parts.at(i)));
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

qint64 PlatformProcesses::startTime(qint64 pid)
{
    if (pid <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name in parentheses may hold spaces: the fields are counted after it.
    const QByteArray line = stat.readAll();
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // The state is the third field of the line, the start time the twenty-second.
    constexpr int kStartTimeField = 22 - 3;
    bool ok = false;
    const qint64 start = fields.value(kStartTimeField).toLongLong(&ok);
    return ok ? start : -1;
}

bool PlatformProcesses::terminate(qint64 pid)
{
    if (pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}
