#ifndef AUDIOIO_H
#define AUDIOIO_H

#include <QAudio>
#include <QAudioFormat>
#include <QObject>
#include <QStringList>

class QAudioInput;
class QAudioOutput;
class QIODevice;

// Plays what an audio input records straight on an audio output (a microphone heard through
// the speakers), and lists the audio inputs for the document camera.
class AudioIO : public QObject
{
    Q_OBJECT

public:
    explicit AudioIO(QObject *parent = nullptr);

    void start(const QString &inputName, const QString &outputName);
    void stop();
    bool isRunning() const { return m_input != nullptr; }
    // The bytes copied from the input to the output since the last start.
    qint64 bytesPassed() const { return m_bytesPassed; }

    // Why bytes recorded in one format would not play right in the other; empty when they
    // agree.
    static QString formatMismatch(const QAudioFormat &input, const QAudioFormat &output);

    static QStringList inputDeviceNames();
    // The input the system records from unless told otherwise.
    static QString defaultInputDeviceName();

private slots:
    void audioStateChanged(QAudio::State newState);
    void readInputData();

private:
    QAudioInput *m_input = nullptr;
    QAudioOutput *m_output = nullptr;
    QIODevice *m_inputStream = nullptr;
    QIODevice *m_outputStream = nullptr;
    QAudioFormat m_format;
    qint64 m_bytesPassed = 0;
};

#endif // AUDIOIO_H
