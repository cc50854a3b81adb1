#ifndef BACKGROUNDWORK_H
#define BACKGROUNDWORK_H

#include <QString>

#include <functional>
#include <thread>

// One piece of work run on a thread of its own from the moment this is made, so that the
// caller goes on beside it. wait() joins the thread once the work is done; when no thread
// could be started, it does the work itself. Made last among its owner's members, so that the
// work finds them built; destroyed first, so that it never outlives them.
class BackgroundWork
{
public:
    BackgroundWork(const QString &name, std::function<void()> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    void wait();

private:
    std::function<void()> m_work;
    // Written by the thread that did the work, read only after the join.
    bool m_done = false;
    std::thread m_thread;
};

#endif // BACKGROUNDWORK_H
