#ifndef PLATFORMPROCESSES_H
#define PLATFORMPROCESSES_H

#include <QList>
#include <QString>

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
};

#endif // PLATFORMPROCESSES_H
