#include "backgroundwork.h"

#include <pthread.h>

#include <system_error>

BackgroundWork::BackgroundWork(const QString &name, std::function<void()> work)
    : m_work(std::move(work))
{
    // The system keeps 15 bytes of a thread's name; debuggers and crash logs show it.
    const QByteArray threadName = name.toLocal8Bit().left(15);
    // A plain thread joined by wait(): the join is what hands the work's results over, and
    // every race checker sees it.
    try {
        m_thread = std::thread([this, threadName] {
            pthread_setname_np(pthread_self(), threadName.constData());
            m_work();
            m_done = true;
        });
    } catch (const std::system_error &) {
        // No thread to be had: wait() does the work.
    }
}

BackgroundWork::~BackgroundWork()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundWork::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    if (!m_done) {
        m_work();
        m_done = true;
    }
}
