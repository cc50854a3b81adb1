#include "processcleanup.h"

#include "platform/platformprocesses.h"

#include <QDebug>

void killProcessByPath(const QString &path)
{
    qDebug().noquote() << QStringLiteral("Cleaning up process ") + path;
    // The processes are found and signalled directly; no command line is built from the path.
    const int asked = PlatformProcesses::terminateProcessesOfExecutable(path);
    qDebug().noquote() << QStringLiteral("Processes asked to end: ") + QString::number(asked);
}
