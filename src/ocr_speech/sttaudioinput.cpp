#include "sttaudioinput.h"

#include "audioinfo.h"

#include <QAudioInput>
#include <QDebug>

namespace {
constexpr int kCaptureRate = 16000;
constexpr int kCaptureSampleSize = 16;
} // namespace

STTAudioInput::STTAudioInput(QObject *parent)
    : STTAudioInput(SpeechModel::installed(), parent)
{
}

STTAudioInput::STTAudioInput(const SpeechModel &model, QObject *parent)
    : QObject(parent)
{
    setupFormat();
    m_stt = new STT(model, this);
    m_ready = m_stt->isReady();
    if (m_ready) {
        connect(m_stt, &STT::detectedText, this, &STTAudioInput::textFound, Qt::QueuedConnection);
        connect(m_stt, &STT::sttStatusChanged, this, &STTAudioInput::sttStatusChanged,
                Qt::QueuedConnection);
    }
}

STTAudioInput::~STTAudioInput()
{
    if (m_input)
        m_input->stop();
    delete m_input;
}

QString STTAudioInput::errorString() const
{
    return m_stt->errorString();
}

QStringList STTAudioInput::deviceNames()
{
    QStringList names;
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &device : devices)
        names.append(device.deviceName());
    return names;
}

bool STTAudioInput::setupFormat()
{
    m_format.setSampleRate(kCaptureRate);
    m_format.setChannelCount(1);
    m_format.setSampleSize(kCaptureSampleSize);
    m_format.setCodec(QStringLiteral("audio/pcm"));
    m_format.setByteOrder(QAudioFormat::LittleEndian);
    m_format.setSampleType(QAudioFormat::SignedInt);

    if (m_device.isNull()) {
        m_device = QAudioDeviceInfo::defaultInputDevice();
        qDebug() << "Current device null, defaulting to :" << m_device.deviceName();
    }
    if (m_device.isNull()) {
        qDebug() << "No input device found";
        return false;
    }
    if (!m_device.isFormatSupported(m_format))
        qDebug() << "Audio format not supported by" << m_device.deviceName() << m_format;

    qDebug() << "Record in: " << m_format;
    if (m_meter) {
        m_meter->setFormat(m_format);
        return true;
    }
    m_meter = new AudioInfo(m_format, this);
    connect(m_meter, &AudioInfo::update, this, &STTAudioInput::audioValueChanged);
    connect(m_meter, &AudioInfo::dataToRecognition, this, &STTAudioInput::onNewData);
    return true;
}

bool STTAudioInput::selectDevice(const QString &name)
{
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &device : devices) {
        if (device.deviceName() == name) {
            m_device = device;
            if (!m_meter)
                setupFormat();
            return true;
        }
    }
    qDebug() << "Audio input device not found" << name;
    return false;
}

void STTAudioInput::setDevice(const QAudioDeviceInfo &device)
{
    m_device = device;
}

void STTAudioInput::setThreshold(int percent)
{
    if (m_meter)
        m_meter->setThreshold(percent);
}

void STTAudioInput::setAudioFormat(int rate, int sampleSize, int byteOrder, int sampleType)
{
    if (rate == 0 || rate == 1)
        m_format.setSampleRate(rate == 0 ? 8000 : 16000);
    if (sampleSize == 0 || sampleSize == 1)
        m_format.setSampleSize(sampleSize == 0 ? 8 : 16);
    if (byteOrder == 0 || byteOrder == 1)
        m_format.setByteOrder(byteOrder == 0 ? QAudioFormat::BigEndian
                                             : QAudioFormat::LittleEndian);
    switch (sampleType) {
    case 0:
        m_format.setSampleType(QAudioFormat::Unknown);
        break;
    case 1:
        m_format.setSampleType(QAudioFormat::SignedInt);
        break;
    case 2:
        m_format.setSampleType(QAudioFormat::UnSignedInt);
        break;
    case 3:
        m_format.setSampleType(QAudioFormat::Float);
        break;
    default:
        break;
    }
    if (m_meter)
        m_meter->setFormat(m_format);
}

bool STTAudioInput::startAutoDetect()
{
    return startCapture(true);
}

bool STTAudioInput::startManualDetect()
{
    return startCapture(false);
}

bool STTAudioInput::startCapture(bool automatic)
{
    if (m_device.isNull() || !m_meter) {
        qDebug() << "No input device found";
        return false;
    }
    if (m_input) {
        m_input->stop();
        delete m_input;
    }
    m_input = new QAudioInput(m_device, m_format, this);
    connect(m_input, &QAudioInput::stateChanged, this, &STTAudioInput::audioState);
    m_meter->setIsAutoRecognition(automatic);
    m_meter->start();
    m_input->start(m_meter);
    if (m_input->error() != QAudio::NoError) {
        // The device went away or refuses the format: nothing is being recorded.
        qDebug() << "Audio input could not start on" << m_device.deviceName() << m_input->error();
        m_meter->close();
        m_meter->clearData();
        delete m_input;
        m_input = nullptr;
        return false;
    }
    return true;
}

void STTAudioInput::stop()
{
    if (m_input)
        m_input->stop();
    if (m_meter)
        m_meter->stop();
    delete m_input;
    m_input = nullptr;
}

bool STTAudioInput::init()
{
    if (!setupFormat())
        return false;
    createAudioInput();
    qDebug() << "Audio Input foramt:" << m_input->format();
    return true;
}

void STTAudioInput::createAudioInput()
{
    if (m_input)
        return;
    m_input = new QAudioInput(QAudioDeviceInfo::defaultInputDevice(), m_format, this);
    connect(m_input, &QAudioInput::stateChanged, this, &STTAudioInput::audioState);
}

void STTAudioInput::audioState(QAudio::State state)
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

void STTAudioInput::onNewData(QByteArray data)
{
    if (m_ready)
        m_stt->addData(data);
}
