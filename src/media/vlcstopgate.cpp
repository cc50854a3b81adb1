/*
 * Counts running stops under a mutex that a successful tryEnter() keeps locked until leave(); the
 * stop itself runs unlocked, so tryEnter() can refuse meanwhile.
 */
#include "vlcstopgate.h"

#include "vlclibrary.h"

void VlcStopGate::stop(libvlc_media_player_t *player)
{
    if (!player)
        return;
    {
        QMutexLocker locker(&m_mutex);
        ++m_stopping;
    }
    VlcLibrary::instance()->mediaPlayerStop(player);
    QMutexLocker locker(&m_mutex);
    --m_stopping;
}

bool VlcStopGate::tryEnter()
{
    m_mutex.lock();
    if (m_stopping == 0)
        return true;
    m_mutex.unlock();
    return false;
}

void VlcStopGate::leave()
{
    m_mutex.unlock();
}
