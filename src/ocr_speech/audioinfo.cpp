/*
 * Measures how loud incoming audio blocks are and gathers them into pieces for speech recognition.
 * writeData() takes each block, lets peakOf() find its loudest sample and turns that into a
 * percentage of the format's full scale. In automatic mode this level decides when an utterance
 * begins and ends; otherwise blocks pile up until stop(). Finished audio leaves through
 * dataToRecognition(), and start() resets the utterance state and the buffer before a new
 * recording.
 */
#include "audioinfo.h"

#include <QDebug>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace {
// Quiet blocks after speech that end an utterance.
constexpr int kQuietBlocksPerUtterance = 10;
// Longest utterance listened for: in a noisy room the quiet that ends one may never come.
constexpr int kLongestUtteranceSeconds = 30;

// A size and type without a case here, such as 24-bit samples, keep the previous value. On a new
// object that is 0, and writeData() then leaves the level unmeasured.
quint32 amplitudeOf(const AudioFormat &format, quint32 previous)
{
    const bool isSigned = format.sampleType() == AudioFormat::SignedInt;
    const bool isUnsigned = format.sampleType() == AudioFormat::UnSignedInt;
    const bool isFloat = format.sampleType() == AudioFormat::Float;
    switch (format.sampleSize()) {
    case 8:
        if (isSigned)
            return 127;
        if (isUnsigned)
            return 255;
        break;
    case 16:
        if (isSigned || isFloat)
            return 32767;
        if (isUnsigned)
            return 65535;
        break;
    case 32:
        if (isSigned || isFloat)
            return 2147483647u;
        if (isUnsigned)
            return 4294967295u;
        break;
    default:
        break;
    }
    return previous;
}
} // namespace

AudioInfo::AudioInfo(const AudioFormat &format, QObject *parent)
    : QIODevice(parent)
{
    setFormat(format);
}

void AudioInfo::setFormat(const AudioFormat &format)
{
    m_format = format;
    m_maxAmplitude = amplitudeOf(format, m_maxAmplitude);
}

void AudioInfo::start()
{
    qDebug() << "Audio Input foramt:" << m_format;
    m_speaking = false;
    m_quietBlocks = 0;
    m_buffer.clear();
    open(QIODevice::ReadWrite);
}

void AudioInfo::stop()
{
    close();
    if (!m_buffer.isEmpty())
        emit dataToRecognition(QByteArray(m_buffer));
}

void AudioInfo::setIsAutoRecognition(bool isAuto)
{
    m_automatic = isAuto;
}

void AudioInfo::clearData()
{
    m_buffer.clear();
}

qint64 AudioInfo::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return 0;
}

qint64 AudioInfo::longestUtteranceBytes() const
{
    // For 16000 Hz, mono, 16 bits, a frame is 2 bytes, so 30 seconds are 960000 bytes. A sample
    // rate of 0 gives 0.
    const int frameBytes = m_format.channelCount() * m_format.sampleSize() / 8;
    return qint64(m_format.sampleRate()) * qMax(frameBytes, 1) * kLongestUtteranceSeconds;
}

void AudioInfo::sendLongUtterances()
{
    const qint64 longest = longestUtteranceBytes();
    // With a length of 0 the loop below would remove nothing and never end.
    if (longest <= 0)
        return;
    // The first 30 s go to recognition and what came after them begins the next utterance.
    while (m_buffer.size() >= longest) {
        emit dataToRecognition(m_buffer.left(int(longest)));
        m_buffer.remove(0, int(longest));
    }
}

quint32 AudioInfo::peakOf(const char *data, qint64 size) const
{
    const int sampleBytes = m_format.sampleSize() / 8;
    const int frameBytes = sampleBytes * m_format.channelCount();
    if (sampleBytes <= 0 || frameBytes <= 0)
        return 0;
    const bool little = m_format.byteOrder() == AudioFormat::LittleEndian;
    const AudioFormat::SampleType type = m_format.sampleType();
    const auto *ptr = reinterpret_cast<const uchar *>(data);
    // A partial frame at the end of a block is left out: 1027 bytes of 16-bit stereo are 256
    // frames of 4 bytes, so 512 samples are read.
    const qint64 samples = (size / frameBytes) * m_format.channelCount();
    quint32 peak = 0;
    for (qint64 i = 0; i < samples; ++i, ptr += sampleBytes) {
        quint32 value = 0;
        if (sampleBytes == 1) {
            value = type == AudioFormat::UnSignedInt ? *ptr : quint32(std::abs(int(qint8(*ptr))));
        } else if (sampleBytes == 2) {
            const quint16 raw
                    = little ? qFromLittleEndian<quint16>(ptr) : qFromBigEndian<quint16>(ptr);
            value = type == AudioFormat::UnSignedInt ? raw : quint32(std::abs(int(qint16(raw))));
        } else if (sampleBytes == 4) {
            const quint32 raw
                    = little ? qFromLittleEndian<quint32>(ptr) : qFromBigEndian<quint32>(ptr);
            if (type == AudioFormat::UnSignedInt) {
                value = raw;
            } else if (type == AudioFormat::Float) {
                float sample = 0;
                std::memcpy(&sample, &raw, sizeof sample);
                const double scaled = qAbs(double(sample) * 2147483648.0);
                // A float of 1.0 becomes 2147483648. From 2.0 up the result is capped, because
                // converting a double that does not fit quint32 is undefined.
                value = scaled >= 4294967295.0 ? 4294967295u : quint32(scaled);
            } else {
                value = quint32(qAbs(qint64(qint32(raw))));
            }
        }
        peak = qMax(peak, value);
    }
    return peak;
}

qint64 AudioInfo::writeData(const char *data, qint64 size)
{
    if (m_maxAmplitude != 0) {
        // The lowest negative sample lies one above full scale, 32768 against 32767, so the peak
        // is capped to keep the level at 100 or less. A 16-bit peak of 8192 gives 25.
        const quint32 peak = qMin(peakOf(data, size), m_maxAmplitude);
        m_level = int(double(peak) / m_maxAmplitude * 100);
    }

    if (m_automatic) {
        if (m_level > m_threshold) {
            m_speaking = true;
            m_quietBlocks = 0;
        } else {
            ++m_quietBlocks;
        }
        // Blocks before the first loud one are dropped, while quiet blocks inside an utterance are
        // kept, so short pauses stay in the recording. The tenth quiet block in a row ends it and
        // is still part of what is sent.
        if (m_speaking) {
            m_buffer.append(data, int(size));
            sendLongUtterances();
            if (m_quietBlocks >= kQuietBlocksPerUtterance) {
                emit dataToRecognition(QByteArray(m_buffer));
                m_buffer.clear();
                m_speaking = false;
            }
        }
    } else {
        m_buffer.append(data, int(size));
    }

    // Reopened write-only after every block, so that the device never keeps a position or
    // read buffer of its own however long the capture runs.
    close();
    open(QIODevice::WriteOnly);
    emit update(m_level);
    return size;
}

#include "moc_audioinfo.cpp"
