#ifndef PROCESSCLEANUP_H
#define PROCESSCLEANUP_H

#include <QString>

// Ends every process of the current user that runs the given executable.
void killProcessByPath(const QString &path);

#endif // PROCESSCLEANUP_H
