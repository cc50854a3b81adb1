#ifndef HELDTHREADPOOL_H
#define HELDTHREADPOOL_H

#include "common/testenvironment.h"

#include <QRunnable>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <memory>

// Keeps every worker of the global thread pool busy while it lives: pictures that are decoded
// off the window's thread wait meanwhile, and those decoded on it do not.
class HeldThreadPool
{
public:
    HeldThreadPool()
        : m_state(std::make_shared<State>())
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_workers = pool->maxThreadCount();
        for (int i = 0; i < m_workers; ++i) {
            // The holders share the gates, so that one that starts after a hold gave up (a
            // busy machine) passes through instead of waiting on a gone semaphore for ever.
            const std::shared_ptr<State> state = m_state;
            pool->start(QRunnable::create([state] {
                state->started.release();
                state->gate.acquire();
            }));
        }
        // The window's thread goes on with its events meanwhile: work already on the workers
        // may wait for it before it ends and frees them.
        const std::shared_ptr<State> state = m_state;
        const int workers = m_workers;
        m_held = QTest::qWaitFor(
                         [state, workers]() { return state->started.available() >= workers; },
                         3 * kConditionDeadlineMs)
                 && m_state->started.tryAcquire(m_workers);
    }
    ~HeldThreadPool() { m_state->gate.release(m_workers); }
    HeldThreadPool(const HeldThreadPool &) = delete;
    HeldThreadPool &operator=(const HeldThreadPool &) = delete;
    bool isHeld() const { return m_held; }

private:
    struct State
    {
        QSemaphore started;
        QSemaphore gate;
    };
    std::shared_ptr<State> m_state;
    int m_workers = 0;
    bool m_held = false;
};

#endif // HELDTHREADPOOL_H
