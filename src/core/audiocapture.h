#ifndef AUDIOCAPTURE_H
#define AUDIOCAPTURE_H

#include "audioformat.h"

#include <QString>

class QIODevice;

// A recording from one audio input, made by the media kit. The samples are written to the
// sink given to start() as they come, on the thread that made the capture.
class AudioCapture
{
public:
    virtual ~AudioCapture() = default;

    // False when the device refused to start (gone, or the format is refused): nothing is
    // recorded then.
    virtual bool start(QIODevice *sink) = 0;
    virtual void stop() = 0;
    // The format the samples come in.
    virtual AudioFormat format() const = 0;
    virtual QString deviceName() const = 0;
};

#endif // AUDIOCAPTURE_H
