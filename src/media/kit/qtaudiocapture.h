/*
 * Declares a recording tied at construction to one audio device and format, which start() runs
 * into the sink it is given. The input is held by pointer, null at first, and two static
 * converters map the application's format type to Qt's and back.
 */
#ifndef QTAUDIOCAPTURE_H
#define QTAUDIOCAPTURE_H

#include "core/audiocapture.h"

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QObject>

class QAudioInput;

// A recording through Qt Multimedia's audio input.
class QtAudioCapture : public QObject, public AudioCapture
{
    Q_OBJECT
public:
    QtAudioCapture(const QAudioDeviceInfo &device, const AudioFormat &format);
    ~QtAudioCapture() override;

    bool start(QIODevice *sink) override;
    void stop() override;
    AudioFormat format() const override;
    QString deviceName() const override;

    static QAudioFormat toQt(const AudioFormat &format);
    static AudioFormat fromQt(const QAudioFormat &format);

private slots:
    void stateChange(QAudio::State state);

private:
    QAudioDeviceInfo m_device;
    QAudioInput *m_input = nullptr;
};

#endif // QTAUDIOCAPTURE_H
