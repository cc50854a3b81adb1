#ifndef THREADHANDOFF_H
#define THREADHANDOFF_H

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// Marks a hand-off of data between threads that goes through Qt's own queues (the thread
// pool, queued calls, a thread's end) for ThreadSanitizer: the system's Qt is not built for
// it, so it sees neither Qt's locks nor the order they give. The sender marks a channel just
// before the hand-off and the receiver the same channel before it reads anything handed over.
// In every other build both do nothing.
class ThreadHandOff
{
public:
    static void send(const void *channel)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(const_cast<void *>(channel));
#else
        (void)channel;
#endif
    }

    static void receive(const void *channel)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(const_cast<void *>(channel));
#else
        (void)channel;
#endif
    }
};

#endif // THREADHANDOFF_H
