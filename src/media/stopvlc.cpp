#include "stopvlc.h"

#include "vlclibrary.h"

StopVlc::StopVlc(libvlc_media_player_t *player)
    : m_player(player)
{
    setAutoDelete(true);
    if (m_player)
        VlcLibrary::instance()->mediaPlayerRetain(m_player);
}

StopVlc::~StopVlc()
{
    if (m_player)
        VlcLibrary::instance()->mediaPlayerRelease(m_player);
}

void StopVlc::run()
{
    if (m_player)
        VlcLibrary::instance()->mediaPlayerStop(m_player);
}
