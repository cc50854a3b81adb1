#ifndef STTAUDIOINPUT_H
#define STTAUDIOINPUT_H

#include "stt.h"

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QObject>
#include <QStringList>

class AudioInfo;
class QAudioInput;

// Records the chosen microphone as 16 kHz mono and hands each utterance to the recogniser,
// whose results come back on the GUI thread as textFound().
class STTAudioInput : public QObject
{
    Q_OBJECT
public:
    explicit STTAudioInput(QObject *parent = nullptr);
    STTAudioInput(const SpeechModel &model, QObject *parent);
    ~STTAudioInput() override;

    // Whether the recogniser started; without it nothing is ever recognised.
    bool isReady() const { return m_ready; }
    QString errorString() const;
    STT *recognizer() const { return m_stt; }
    AudioInfo *levelMeter() const { return m_meter; }
    QAudioFormat captureFormat() const { return m_format; }
    QAudioDeviceInfo device() const { return m_device; }
    bool isCapturing() const { return m_input != nullptr; }

    static QStringList deviceNames();
    // False, with nothing changed, when no input device has exactly that name.
    bool selectDevice(const QString &name);
    void setDevice(const QAudioDeviceInfo &device);
    void setThreshold(int percent);
    void setAudioFormat(int rate, int sampleSize, int byteOrder, int sampleType);

    // Start capturing from the chosen device; false when there is none or it did not start.
    bool startAutoDetect();
    bool startManualDetect();
    // Ends the capture; what was recorded of an utterance so far goes to recognition.
    void stop();

    bool init();
    void createAudioInput();

signals:
    void textFound(QString text);
    void sttStatusChanged(bool working);
    void audioValueChanged(int value);

private slots:
    void audioState(QAudio::State state);
    void onNewData(QByteArray data);

private:
    bool setupFormat();
    bool startCapture(bool automatic);

    QAudioFormat m_format;
    QAudioInput *m_input = nullptr;
    AudioInfo *m_meter = nullptr;
    QAudioDeviceInfo m_device;
    STT *m_stt = nullptr;
    bool m_ready = false;
};

#endif // STTAUDIOINPUT_H
