/*
 * Plays one sound, restarting it if it is still sounding; an invalid source plays nothing.
 */
#include "qtsoundeffect.h"

#include <QUrl>

QtSoundEffect::QtSoundEffect(const QUrl &source)
{
    m_effect.setSource(source);
}

void QtSoundEffect::play()
{
    if (!m_effect.source().isValid())
        return;
    m_effect.stop();
    m_effect.play();
}
