#ifndef HELDTHREADPOOL_H
#define HELDTHREADPOOL_H

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

// Keeps every worker of the global thread pool busy while it lives: pictures that are decoded
// off the window's thread wait meanwhile, and those decoded on it do not.
class HeldThreadPool
{
public:
    HeldThreadPool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_workers = pool->maxThreadCount();
        for (int i = 0; i < m_workers; ++i) {
            pool->start(QRunnable::create([this] {
                m_started.release();
                m_gate.acquire();
            }));
        }
        m_held = m_started.tryAcquire(m_workers, 60000);
    }
    ~HeldThreadPool() { m_gate.release(m_workers); }
    HeldThreadPool(const HeldThreadPool &) = delete;
    HeldThreadPool &operator=(const HeldThreadPool &) = delete;
    bool isHeld() const { return m_held; }

private:
    int m_workers = 0;
    bool m_held = false;
    QSemaphore m_started;
    QSemaphore m_gate;
};

#endif // HELDTHREADPOOL_H
