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
};

#endif // PLATFORMPROCESSES_H
