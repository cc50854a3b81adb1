#ifndef SCOPEDTIMER_H
#define SCOPEDTIMER_H

#include <QElapsedTimer>
#include <QString>

// Logs its label followed by the milliseconds it lived. Hot paths pass the Verbose level so
// that the timer costs nothing at the usual log level.
class ScopedTimer
{
public:
    explicit ScopedTimer(const QString &label, int minimumLogLevel = 1);
    ~ScopedTimer();

    ScopedTimer(const ScopedTimer &) = delete;
    ScopedTimer &operator=(const ScopedTimer &) = delete;

private:
    QString m_label;
    QElapsedTimer m_timer;
};

#endif // SCOPEDTIMER_H
