#ifndef CRASHHANDLER_H
#define CRASHHANDLER_H

#include <QObject>

// Writes "Crash detected" and a back-trace of the failing thread into the log when the
// process receives SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT, then lets the signal end the
// process as it would have without the handler.
//
// The handler runs inside a signal handler: it neither allocates nor calls Qt. It writes
// with write(2) through its own duplicate of the log file's descriptor and syncs the file
// before the process ends. Installing happens once per process and stays in force after the
// object is gone; the object only marks that the program asked for it.
class CrashHandler : public QObject
{
    Q_OBJECT
public:
    // Listeners are plain functions registered in advance instead of a Qt signal, because a
    // signal cannot be emitted safely from a crash. A listener runs on the crashing thread
    // inside the signal handler, so it must be async-signal-safe itself: no allocation, no
    // locks, no Qt; kill(2), write(2) and close(2) are fine.
    using CrashListener = void (*)(int signalNumber);

    // Creates the handler on first use (with the parent given then) and installs it; later
    // calls take the log's descriptor afresh, once the log has opened.
    static CrashHandler *instance(QObject *parent = nullptr);
    ~CrashHandler() override;

    // False when the listener table is full or the listener is null.
    static bool addCrashListener(CrashListener listener);
    static void removeCrashListener(CrashListener listener);

    // Writes a local time given as seconds since the epoch as "yyyy-MM-dd hh:mm:ss" into
    // out (exactly kTimeLength characters, no terminator) without allocating.
    static constexpr int kTimeLength = 19;
    static void formatTime(qint64 localSeconds, char *out);

private:
    explicit CrashHandler(QObject *parent);
    // Takes the log's descriptor and the UTC offset afresh; installs the signal handlers
    // and the alternate stack the first time.
    static void install();
};

#endif // CRASHHANDLER_H
