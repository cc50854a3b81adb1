#ifndef WORKERSDONE_H
#define WORKERSDONE_H

#include <QCoreApplication>
#include <QThreadPool>

// Waits until the global thread pool's work is done and delivers what it posted back to the
// window's thread; false when the work outlasts the timeout.
inline bool workersDone(int timeoutMs)
{
    if (!QThreadPool::globalInstance()->waitForDone(timeoutMs))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}

#endif // WORKERSDONE_H
