#ifndef PLATFORMPROCESSES_H
#define PLATFORMPROCESSES_H

#include <QList>
#include <QString>
#include <QStringList>

// Finding and ending the current user's processes by the program file they run.
class PlatformProcesses
{
public:
    // Process ids of the current user's processes whose executable is the given file
    // (compared by canonical path); the calling process is never listed.
    static QList<qint64> processesOfExecutable(const QString &executablePath);

    // Asks every such process to end (SIGTERM); returns how many were signalled.
    static int terminateProcessesOfExecutable(const QString &executablePath);

    // When the process started, in the system's clock ticks since boot; -1 when no process of
    // that id runs. With the id it names one process, as an id alone is reused.
    static qint64 startTime(qint64 pid);

    // Process ids of the current user's processes whose program file has this name (the
    // name alone, compared exactly); the calling process is never listed.
    static QList<qint64> processesNamed(const QString &fileName);
    // The arguments a process was started with, its program first; empty when the process
    // is gone or not the current user's.
    static QStringList arguments(qint64 pid);
    // Asks one of the current user's processes to end (SIGTERM); false when it cannot.
    static bool terminate(qint64 pid);
};

#endif // PLATFORMPROCESSES_H
