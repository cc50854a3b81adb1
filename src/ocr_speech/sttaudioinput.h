#ifndef STTAUDIOINPUT_H
#define STTAUDIOINPUT_H

#include "stt.h"

#include "core/audioformat.h"

#include <QObject>
#include <QStringList>

#include <memory>

class AudioCapture;
class AudioInfo;

// Records the chosen microphone as 16 kHz mono and hands each utterance to the recogniser,
// whose results come back on the GUI thread as textFound().
class STTAudioInput : public QObject
{
    Q_OBJECT
public:
    explicit STTAudioInput(QObject *parent = nullptr);
    STTAudioInput(const SpeechModel &model, QObject *parent);
    ~STTAudioInput() override;

    // Whether the recogniser and the microphones' plugin started; without them nothing is
    // ever recognised.
    bool isReady() const { return m_ready; }
    QString errorString() const;
    STT *recognizer() const { return m_stt; }
    AudioInfo *levelMeter() const { return m_meter; }
    AudioFormat captureFormat() const { return m_format; }
    // The chosen input's name; empty when there is none.
    QString device() const { return m_device; }
    bool isCapturing() const { return m_input != nullptr; }

    // Empty when there is no microphone or the media plugin cannot be loaded.
    static QStringList deviceNames();
    // False, with nothing changed, when no input device has exactly that name.
    bool selectDevice(const QString &name);
    void setThreshold(int percent);
    void setAudioFormat(int rate, int sampleSize, int byteOrder, int sampleType);

    // Start capturing from the chosen device; false when there is none or it did not start.
    bool startAutoDetect();
    bool startManualDetect();
    // Ends the capture; what was recorded of an utterance so far goes to recognition.
    void stop();

signals:
    void textFound(QString text);
    void sttStatusChanged(bool working);
    void audioValueChanged(int value);

private slots:
    void onNewData(QByteArray data);

private:
    bool setupFormat();
    bool startCapture(bool automatic);
    void endCapture();

    AudioFormat m_format;
    std::unique_ptr<AudioCapture> m_input;
    AudioInfo *m_meter = nullptr;
    QString m_device;
    STT *m_stt = nullptr;
    QString m_kitError;
    bool m_ready = false;
};

#endif // STTAUDIOINPUT_H
