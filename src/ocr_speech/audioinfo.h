#ifndef AUDIOINFO_H
#define AUDIOINFO_H

#include "core/audioformat.h"

#include <QByteArray>
#include <QIODevice>

// The sink of the microphone: it measures the level of every block it is given and cuts the
// recording into utterances, either by listening for speech and the quiet after it, or by
// keeping everything until it is stopped.
class AudioInfo : public QIODevice
{
    Q_OBJECT
public:
    AudioInfo(const AudioFormat &format, QObject *parent = nullptr);

    void setFormat(const AudioFormat &format);
    AudioFormat format() const { return m_format; }
    // Full-scale sample value of the format; 0 switches the level measurement off.
    quint32 maximumAmplitude() const { return m_maxAmplitude; }
    int level() const { return m_level; }
    bool isAutoRecognition() const { return m_automatic; }
    // Level in percent above which a block counts as speech.
    void setThreshold(int percent) { m_threshold = percent; }
    int threshold() const { return m_threshold; }
    QByteArray bufferedData() const { return m_buffer; }
    // Bytes of audio held for the next utterance; in automatic mode never 30 s or more.
    int bufferedBytes() const { return m_buffer.size(); }

    void start();
    void stop();

    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

public slots:
    void setIsAutoRecognition(bool isAuto);
    void clearData();

signals:
    void update(int level);
    void dataToRecognition(QByteArray data);

private:
    quint32 peakOf(const char *data, qint64 size) const;
    qint64 longestUtteranceBytes() const;
    void sendLongUtterances();

    AudioFormat m_format;
    quint32 m_maxAmplitude = 0;
    int m_level = 0;
    bool m_automatic = false;
    QByteArray m_buffer;
    bool m_speaking = false;
    int m_quietBlocks = 0;
    int m_threshold = 0;
};

#endif // AUDIOINFO_H
