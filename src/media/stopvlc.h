#ifndef STOPVLC_H
#define STOPVLC_H

#include <QRunnable>

#include <memory>

class VlcStopGate;
struct libvlc_media_player_t;

// Stops a libvlc player on the thread pool, since libvlc's stop can take a while. The task
// holds its own reference to the player and to its owner's gate, so both outlive the object that
// queued it.
class StopVlc : public QRunnable
{
public:
    StopVlc(libvlc_media_player_t *player, std::shared_ptr<VlcStopGate> gate);
    ~StopVlc() override;
    void run() override;

private:
    libvlc_media_player_t *m_player = nullptr;
    std::shared_ptr<VlcStopGate> m_gate;
};

#endif // STOPVLC_H
