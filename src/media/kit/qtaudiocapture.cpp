/*
 * Records from one audio input into a QIODevice given by the caller. The constructor translates
 * the program's format into Qt's and creates the input; start() lets that input write into the
 * sink by itself until stop(). State changes are only logged.
 */
#include "qtaudiocapture.h"

#include <QAudioInput>
#include <QDebug>

QtAudioCapture::QtAudioCapture(const QAudioDeviceInfo &device, const AudioFormat &format)
    : m_device(device)
{
    const QAudioFormat wanted = toQt(format);
    // An unsupported format is only logged and no nearest one is substituted; whether recording
    // works shows in the result of start().
    if (!device.isFormatSupported(wanted))
        qDebug() << "Audio format not supported by" << device.deviceName() << wanted;
    m_input = new QAudioInput(device, wanted, this);
    connect(m_input, &QAudioInput::stateChanged, this, &QtAudioCapture::stateChange);
}

QtAudioCapture::~QtAudioCapture()
{
    // Disconnected first, so that stopping does not call stateChange() during destruction. The
    // input itself is a child and is deleted with this object.
    m_input->disconnect(this);
    m_input->stop();
}

bool QtAudioCapture::start(QIODevice *sink)
{
    // The sink is not owned here and must stay open and alive while recording runs.
    m_input->start(sink);
    if (m_input->error() == QAudio::NoError)
        return true;
    qDebug() << "Audio input could not start on" << m_device.deviceName() << m_input->error();
    m_input->stop();
    return false;
}

void QtAudioCapture::stop()
{
    m_input->stop();
}

AudioFormat QtAudioCapture::format() const
{
    return fromQt(m_input->format());
}

QString QtAudioCapture::deviceName() const
{
    return m_device.deviceName();
}

QAudioFormat QtAudioCapture::toQt(const AudioFormat &format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate());
    qt.setChannelCount(format.channelCount());
    qt.setSampleSize(format.sampleSize());
    qt.setCodec(QStringLiteral("audio/pcm"));
    // The number is passed across unchanged, here and in fromQt(), so both enums must give the
    // sample types the same values.
    qt.setSampleType(QAudioFormat::SampleType(format.sampleType()));
    qt.setByteOrder(format.byteOrder() == AudioFormat::LittleEndian ? QAudioFormat::LittleEndian
                                                                    : QAudioFormat::BigEndian);
    return qt;
}

AudioFormat QtAudioCapture::fromQt(const QAudioFormat &qt)
{
    // The codec is not carried back; toQt() always sets PCM.
    AudioFormat format;
    format.setSampleRate(qt.sampleRate());
    format.setChannelCount(qt.channelCount());
    format.setSampleSize(qt.sampleSize());
    format.setSampleType(AudioFormat::SampleType(qt.sampleType()));
    format.setByteOrder(qt.byteOrder() == QAudioFormat::LittleEndian ? AudioFormat::LittleEndian
                                                                     : AudioFormat::BigEndian);
    return format;
}

void QtAudioCapture::stateChange(QAudio::State state)
{
    switch (state) {
    case QAudio::ActiveState:
        qDebug() << "Audio processing";
        break;
    case QAudio::SuspendedState:
        qDebug() << "Audio suspended";
        break;
    case QAudio::StoppedState:
        qDebug() << "Audio stopped";
        break;
    case QAudio::IdleState:
        qDebug() << "Audio idle";
        break;
    default:
        qDebug() << "-Default state";
        break;
    }
}

#include "moc_qtaudiocapture.cpp"
