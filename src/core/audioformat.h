#ifndef AUDIOFORMAT_H
#define AUDIOFORMAT_H

class QDebug;

// The layout of PCM samples: what a recording is made in and what the level meter reads.
// The program's own, so that its headers need no sound library; the names and values follow
// Qt Multimedia's, which the sound plugin translates them to.
class AudioFormat
{
public:
    enum SampleType { Unknown, SignedInt, UnSignedInt, Float };
    enum Endian { BigEndian, LittleEndian };

    int sampleRate() const { return m_sampleRate; }
    void setSampleRate(int rate) { m_sampleRate = rate; }
    int channelCount() const { return m_channelCount; }
    void setChannelCount(int count) { m_channelCount = count; }
    // Bits per sample.
    int sampleSize() const { return m_sampleSize; }
    void setSampleSize(int bits) { m_sampleSize = bits; }
    SampleType sampleType() const { return m_sampleType; }
    void setSampleType(SampleType type) { m_sampleType = type; }
    Endian byteOrder() const { return m_byteOrder; }
    void setByteOrder(Endian order) { m_byteOrder = order; }

    bool operator==(const AudioFormat &other) const
    {
        return m_sampleRate == other.m_sampleRate && m_channelCount == other.m_channelCount
               && m_sampleSize == other.m_sampleSize && m_sampleType == other.m_sampleType
               && m_byteOrder == other.m_byteOrder;
    }
    bool operator!=(const AudioFormat &other) const { return !(*this == other); }

private:
    int m_sampleRate = 0;
    int m_channelCount = 0;
    int m_sampleSize = 0;
    SampleType m_sampleType = Unknown;
    Endian m_byteOrder = LittleEndian;
};

QDebug operator<<(QDebug debug, const AudioFormat &format);

#endif // AUDIOFORMAT_H
