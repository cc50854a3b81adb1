#ifndef PROCESSWINDOWS_H
#define PROCESSWINDOWS_H

#include <QSet>
#include <QString>

// Whether a program shows a window on the X display the program itself uses. The window
// system knows a window's process (_NET_WM_PID) and class (WM_CLASS), and the whole window
// tree is searched, so a window counts with or without a window manager framing it.
class ProcessWindows
{
public:
    enum Answer { Shown, NotShown, Unknown };

    // Shown when a viewable window belongs to the process or to one it started, or carries
    // the class named (compared without case; empty names none); Unknown where the program
    // does not run on an X display or the display cannot be reached.
    static Answer windowShown(qint64 pid, const QString &windowClass);
    // The process and every process started below it.
    static QSet<qint64> processTree(qint64 pid);
};

#endif // PROCESSWINDOWS_H
