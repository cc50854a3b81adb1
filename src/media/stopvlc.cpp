#include "stopvlc.h"

#include "vlclibrary.h"
#include "vlcstopgate.h"

#include <utility>

StopVlc::StopVlc(libvlc_media_player_t *player, std::shared_ptr<VlcStopGate> gate)
    : m_player(player)
    , m_gate(std::move(gate))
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
        m_gate->stop(m_player);
}
