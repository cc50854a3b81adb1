#include "backgroundwork.h"

#include <QThread>

BackgroundWork::BackgroundWork(const QString &name, std::function<void()> work)
    : m_work(std::move(work))
    , m_thread(QThread::create([this] {
        m_work();
        m_done = true;
    }))
{
    m_thread->setObjectName(name);
    m_thread->start();
}

BackgroundWork::~BackgroundWork()
{
    m_thread->wait();
}

void BackgroundWork::wait()
{
    m_thread->wait();
    if (!m_done) {
        m_work();
        m_done = true;
    }
}
