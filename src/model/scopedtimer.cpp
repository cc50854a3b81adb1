/*
 * The clock starts only if the log level reaches the minimum; otherwise it stays invalid and the
 * destructor logs nothing.
 */
#include "scopedtimer.h"

#include "core/logger.h"

#include <QDebug>

ScopedTimer::ScopedTimer(const QString &label, int minimumLogLevel)
{
    if (Logger::instance()->level() < minimumLogLevel)
        return;
    m_label = label;
    m_timer.start();
}

ScopedTimer::~ScopedTimer()
{
    if (m_timer.isValid())
        qDebug().noquote().nospace() << m_label << m_timer.elapsed();
}
