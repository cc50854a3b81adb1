/*
 * Writes an AudioFormat to a debug stream as one readable line.
 */
#include "audioformat.h"

#include <QDebug>

QDebug operator<<(QDebug debug, const AudioFormat &format)
{
    // Indexed by the sample type's number, so the order must match the SampleType enum: Unknown is
    // 0 and Float is 3.
    static const char *const types[] = {"Unknown", "SignedInt", "UnSignedInt", "Float"};
    // Gives the caller's stream its own spacing back after nospace() below.
    QDebugStateSaver saver(debug);
    debug.nospace() << "AudioFormat(" << format.sampleRate() << "Hz, " << format.sampleSize()
                    << "bit, channelCount=" << format.channelCount()
                    << ", sampleType=" << types[format.sampleType()] << ", byteOrder="
                    << (format.byteOrder() == AudioFormat::LittleEndian ? "LittleEndian"
                                                                        : "BigEndian")
                    << ')';
    return debug;
}
