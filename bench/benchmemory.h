#ifndef BENCHMEMORY_H
#define BENCHMEMORY_H

// The process's own memory figures, as /proc gives them, for the benchmarks that set memory
// goals beside their times.
#include <QByteArray>
#include <QFile>

namespace BenchMemory {

// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"); 0 when it cannot be read.
inline qint64 statusValue(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts the peak ("VmHWM:") again from the present size.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

inline double residentMegabytes()
{
    return statusValue("VmRSS:") / 1024.0;
}

} // namespace BenchMemory

#endif // BENCHMEMORY_H
