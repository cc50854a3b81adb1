#ifndef STOPVLC_H
#define STOPVLC_H

#include <QRunnable>

struct libvlc_media_player_t;

// Stops a libvlc player on the thread pool, since libvlc's stop can take a while. The task
// holds its own reference to the player, so the player outlives the object that queued it.
class StopVlc : public QRunnable
{
public:
    explicit StopVlc(libvlc_media_player_t *player);
    ~StopVlc() override;
    void run() override;

private:
    libvlc_media_player_t *m_player = nullptr;
};

#endif // STOPVLC_H
