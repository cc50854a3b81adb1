#ifndef VLCSTOPGATE_H
#define VLCSTOPGATE_H

#include <QMutex>

struct libvlc_media_player_t;

// libvlc's stop holds its player while it waits for the event handler in progress to return, so
// a handler that asks that player anything meanwhile waits for ever, and so does the stop. Stops
// and the handler's questions take turns here: once a stop began, the handler asks nothing.
class VlcStopGate
{
public:
    // Stops the player after any question in progress has its answer.
    void stop(libvlc_media_player_t *player);
    // True when the handler may ask the player; it then calls leave() once it has its answers.
    bool tryEnter();
    void leave();

private:
    QMutex m_mutex;
    int m_stopping = 0;
};

#endif // VLCSTOPGATE_H
