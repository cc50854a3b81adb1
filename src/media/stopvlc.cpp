#include "stopvlc.h"

#include <vlc/vlc.h>

StopVlc::StopVlc(libvlc_media_player_t *player)
    : m_player(player)
{
    setAutoDelete(true);
    if (m_player)
        libvlc_media_player_retain(m_player);
}

StopVlc::~StopVlc()
{
    if (m_player)
        libvlc_media_player_release(m_player);
}

void StopVlc::run()
{
    if (m_player)
        libvlc_media_player_stop(m_player);
}
