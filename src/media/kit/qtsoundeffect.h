#ifndef QTSOUNDEFFECT_H
#define QTSOUNDEFFECT_H

#include "core/soundeffect.h"

#include <QSoundEffect>

class QUrl;

// A short sound through Qt Multimedia's sound effect.
class QtSoundEffect : public SoundEffect
{
public:
    explicit QtSoundEffect(const QUrl &source);

    void play() override;

private:
    QSoundEffect m_effect;
};

#endif // QTSOUNDEFFECT_H
