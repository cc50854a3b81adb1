/*
 * Copies sound from an audio input to an audio output while it is being recorded. start() looks up
 * the devices, checks that their formats agree and opens a stream on each; from then on the input
 * stream's readyRead makes readInputData() move the waiting bytes across. A device that stops with
 * an error reaches audioStateChanged(), which calls stop(). That drops both devices, so the next
 * start() builds new ones.
 */
#include "audioio.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QDebug>

AudioIO::AudioIO(QObject *parent)
    : QObject(parent)
{
    // The format asked of both devices: 44100 frames a second, each of 2 channels with 2 bytes,
    // which makes 176400 bytes a second.
    m_format.setSampleRate(44100);
    m_format.setChannelCount(2);
    m_format.setSampleSize(16);
    m_format.setCodec(QStringLiteral("audio/pcm"));
    m_format.setSampleType(QAudioFormat::SignedInt);
    m_format.setByteOrder(QAudioFormat::LittleEndian);
}

void AudioIO::start(const QString &inputName, const QString &outputName)
{
    qDebug() << "Audio start:" << inputName << outputName;
    // Without an input name nothing starts, and a pass-through already running is left alone.
    if (inputName.isEmpty())
        return;
    // A device kept from an earlier start() is used again, so another input or output name takes
    // effect only after stop().
    if (!m_input) {
        QAudioDeviceInfo device;
        const QList<QAudioDeviceInfo> inputs
                = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        for (const QAudioDeviceInfo &info : inputs) {
            if (info.deviceName() == inputName) {
                device = info;
                break;
            }
        }
        // The device is still null when no name matched. Returning here, before any output is
        // made, keeps isRunning() false.
        if (device.isNull()) {
            qDebug() << "Audio input not found:" << inputName;
            return;
        }
        // The nearest format goes into a copy, so m_format stays the first choice for the output
        // and for later starts.
        QAudioFormat format = m_format;
        if (!device.isFormatSupported(format)) {
            format = device.nearestFormat(format);
            qDebug() << "In Format not supported, using nearest";
        }
        m_input = new QAudioInput(device, format, this);
        connect(m_input, &QAudioInput::stateChanged, this, &AudioIO::audioStateChanged);
    }
    if (!m_output) {
        // A named output is looked up like the input; unknown names play on the default.
        QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (!outputName.isEmpty()) {
            const QList<QAudioDeviceInfo> outputs
                    = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
            for (const QAudioDeviceInfo &info : outputs) {
                if (info.deviceName() == outputName) {
                    device = info;
                    break;
                }
            }
        }
        QAudioFormat format = m_format;
        if (!device.isFormatSupported(format)) {
            format = device.nearestFormat(format);
            qDebug() << "Out Format not supported, using nearest";
        }
        m_output = new QAudioOutput(device, format, this);
        connect(m_output, &QAudioOutput::stateChanged, this, &AudioIO::audioStateChanged);
    }
    // The bytes are copied unchanged: in another format the output would play them as noise.
    const QString mismatch = formatMismatch(m_input->format(), m_output->format());
    if (!mismatch.isEmpty()) {
        qDebug() << "Audio formats of input and output differ, pass-through stopped:" << mismatch;
        // The devices already exist at this point; stop() drops them, so isRunning() turns false
        // and the next start() can try other devices.
        stop();
        return;
    }
    m_bytesPassed = 0;
    // The output opens first, so its stream is there to take the first recorded bytes. Both
    // streams belong to their devices and are not deleted here.
    m_outputStream = m_output->start();
    m_inputStream = m_input->start();
    if (m_inputStream)
        connect(m_inputStream, &QIODevice::readyRead, this, &AudioIO::readInputData);
}

void AudioIO::readInputData()
{
    if (!m_input) {
        qDebug() << "Input null!";
        return;
    }
    // Takes just what the input holds now; later bytes bring another readyRead.
    const qint64 n = m_input->bytesReady();
    if (n <= 0 || !m_inputStream)
        return;
    const QByteArray data = m_inputStream->read(n);
    if (m_outputStream && !data.isEmpty())
        m_bytesPassed += m_outputStream->write(data) > 0 ? data.size() : 0;
}

void AudioIO::audioStateChanged(QAudio::State newState)
{
    // Changes to active, idle or suspended need no action; an idle output, for one, is merely
    // waiting for data.
    if (newState != QAudio::StoppedState)
        return;
    // Both devices share this slot, so sender() tells which one stopped. A stop without an error
    // is an ordinary one and changes nothing.
    if (m_input && sender() == m_input && m_input->error() != QAudio::NoError) {
        qDebug() << "Audio input error:" << m_input->error();
        stop();
    } else if (m_output && sender() == m_output && m_output->error() != QAudio::NoError) {
        qDebug() << "Audio output error:" << m_output->error();
        stop();
    }
}

void AudioIO::stop()
{
    qDebug() << "AudioIO::stop";
    // Each connection to this object is cut before its device stops. Otherwise the state change
    // caused by stop() would lead back into audioStateChanged() halfway through the clean-up.
    if (m_inputStream)
        m_inputStream->disconnect(this);
    if (m_output) {
        m_output->disconnect(this);
        m_output->stop();
    }
    if (m_input) {
        m_input->disconnect(this);
        m_input->stop();
    }
    // Called from the devices' own state signal: they go once that signal has returned.
    if (m_input)
        m_input->deleteLater();
    if (m_output)
        m_output->deleteLater();
    // Cleared at once, although the devices live until the event loop deletes them: isRunning() is
    // false from here, and a start() straight after makes fresh devices. The streams go with their
    // devices.
    m_input = nullptr;
    m_output = nullptr;
    m_inputStream = nullptr;
    m_outputStream = nullptr;
}

// Lists each differing property as input/output. 44100 Hz stereo against 48000 Hz mono, otherwise
// alike, gives "sample rate 44100/48000, channels 2/1"; equal formats give an empty string, which
// start() takes as leave to go on.
QString AudioIO::formatMismatch(const QAudioFormat &input, const QAudioFormat &output)
{
    QStringList differences;
    if (input.sampleRate() != output.sampleRate())
        differences << QStringLiteral("sample rate %1/%2")
                               .arg(input.sampleRate())
                               .arg(output.sampleRate());
    if (input.channelCount() != output.channelCount())
        differences << QStringLiteral("channels %1/%2")
                               .arg(input.channelCount())
                               .arg(output.channelCount());
    if (input.sampleSize() != output.sampleSize())
        differences << QStringLiteral("sample size %1/%2")
                               .arg(input.sampleSize())
                               .arg(output.sampleSize());
    if (input.sampleType() != output.sampleType())
        differences << QStringLiteral("sample type %1/%2")
                               .arg(int(input.sampleType()))
                               .arg(int(output.sampleType()));
    if (input.byteOrder() != output.byteOrder())
        differences << QStringLiteral("byte order %1/%2")
                               .arg(int(input.byteOrder()))
                               .arg(int(output.byteOrder()));
    if (input.codec() != output.codec())
        differences << QStringLiteral("codec %1/%2").arg(input.codec(), output.codec());
    return differences.join(QStringLiteral(", "));
}

QString AudioIO::defaultInputDeviceName()
{
    return QAudioDeviceInfo::defaultInputDevice().deviceName();
}

QStringList AudioIO::inputDeviceNames()
{
    QStringList names;
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &info : inputs) {
        // Nameless devices are left out, since start() takes an empty name to mean no input.
        if (!info.deviceName().isEmpty())
            names.append(info.deviceName());
    }
    return names;
}

#include "moc_audioio.cpp"
