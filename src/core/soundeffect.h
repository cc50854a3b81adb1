#ifndef SOUNDEFFECT_H
#define SOUNDEFFECT_H

// A short sound, made by the media kit. The sound device is opened on the first play; a
// machine without one stays silent.
class SoundEffect
{
public:
    virtual ~SoundEffect() = default;

    // Starts the sound from its beginning, cutting one that still plays.
    virtual void play() = 0;
};

#endif // SOUNDEFFECT_H
