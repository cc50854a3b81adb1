/*
 * Connects a microphone to the speech recogniser. A capture writes its samples into the AudioInfo
 * meter, which reports levels through audioValueChanged() and passes recorded data to onNewData(),
 * from where it goes to the STT thread. The device, the format and the meter must be in place
 * before startCapture() can succeed; setupFormat() and selectDevice() see to that. The constructor
 * decides once, in m_ready, whether recognition is possible.
 */
#include "sttaudioinput.h"

#include "audioinfo.h"

#include "core/audiocapture.h"
#include "core/mediakit.h"
#include "core/mediakitloader.h"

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
    // The microphones are reached through the media plugin: without it the window says why.
    const bool haveKit = MediaKitLoader::kit(&m_kitError) != nullptr;
    setupFormat();
    m_stt = new STT(model, this);
    m_ready = haveKit && m_stt->isReady();
    if (m_ready) {
        // The recogniser emits from its own thread; queued delivery brings the signals to the
        // thread of this object.
        connect(m_stt, &STT::detectedText, this, &STTAudioInput::textFound, Qt::QueuedConnection);
        connect(m_stt, &STT::sttStatusChanged, this, &STTAudioInput::sttStatusChanged,
                Qt::QueuedConnection);
    }
}

STTAudioInput::~STTAudioInput()
{
    // Stops the writing into the meter before the meter, a child object, is destroyed by QObject.
    endCapture();
}

QString STTAudioInput::errorString() const
{
    // The plugin's error comes first, as without the plugin there is no sound to recognise
    // whatever state the recogniser is in.
    return m_kitError.isEmpty() ? m_stt->errorString() : m_kitError;
}

QStringList STTAudioInput::deviceNames()
{
    MediaKit *kit = MediaKitLoader::kit();
    return kit ? kit->audioInputNames() : QStringList();
}

// The format is filled in even when no device is found. The meter is made only with a device and
// then reused, so its signals are connected just once.
bool STTAudioInput::setupFormat()
{
    m_format.setSampleRate(kCaptureRate);
    m_format.setChannelCount(1);
    m_format.setSampleSize(kCaptureSampleSize);
    m_format.setByteOrder(AudioFormat::LittleEndian);
    m_format.setSampleType(AudioFormat::SignedInt);

    if (m_device.isEmpty()) {
        MediaKit *kit = MediaKitLoader::kit();
        m_device = kit ? kit->defaultAudioInputName() : QString();
        qDebug() << "Current device null, defaulting to :" << m_device;
    }
    if (m_device.isEmpty()) {
        qDebug() << "No input device found";
        return false;
    }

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
    if (deviceNames().contains(name)) {
        m_device = name;
        // No meter means that no device was known at construction. With m_device now set,
        // setupFormat() keeps this choice and makes the meter.
        if (!m_meter)
            setupFormat();
        return true;
    }
    qDebug() << "Audio input device not found" << name;
    return false;
}

void STTAudioInput::setThreshold(int percent)
{
    if (m_meter)
        m_meter->setThreshold(percent);
}

// The numbers are positions in lists of choices, and one outside its list leaves that part of the
// format as it was. For example, 1, 1, 1, 1 gives 16000 Hz, 16 bits, little endian and signed, the
// same as setupFormat(); a rate of 5 changes nothing.
void STTAudioInput::setAudioFormat(int rate, int sampleSize, int byteOrder, int sampleType)
{
    if (rate == 0 || rate == 1)
        m_format.setSampleRate(rate == 0 ? 8000 : 16000);
    if (sampleSize == 0 || sampleSize == 1)
        m_format.setSampleSize(sampleSize == 0 ? 8 : 16);
    if (byteOrder == 0 || byteOrder == 1)
        m_format.setByteOrder(byteOrder == 0 ? AudioFormat::BigEndian : AudioFormat::LittleEndian);
    switch (sampleType) {
    case 0:
        m_format.setSampleType(AudioFormat::Unknown);
        break;
    case 1:
        m_format.setSampleType(AudioFormat::SignedInt);
        break;
    case 2:
        m_format.setSampleType(AudioFormat::UnSignedInt);
        break;
    case 3:
        m_format.setSampleType(AudioFormat::Float);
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
    MediaKit *kit = MediaKitLoader::kit();
    if (m_device.isEmpty() || !m_meter || !kit) {
        qDebug() << "No input device found";
        return false;
    }
    // The old capture has to let go of the device and the meter before a new one takes them.
    endCapture();
    m_input.reset(kit->createAudioCapture(m_device, m_format));
    if (!m_input)
        return false;
    m_meter->setIsAutoRecognition(automatic);
    // The meter is what the capture writes to, so it is set up and started first.
    m_meter->start();
    if (!m_input->start(m_meter)) {
        // The device went away or refuses the format: nothing is being recorded.
        m_meter->close();
        m_meter->clearData();
        m_input.reset();
        return false;
    }
    return true;
}

void STTAudioInput::endCapture()
{
    if (m_input)
        m_input->stop();
    m_input.reset();
}

// The capture ends first so that no more samples arrive while the meter finishes. endCapture()
// alone leaves the meter as it is, which startCapture() relies on.
void STTAudioInput::stop()
{
    endCapture();
    if (m_meter)
        m_meter->stop();
}

void STTAudioInput::onNewData(QByteArray data)
{
    if (m_ready)
        m_stt->addData(data);
}

#include "moc_sttaudioinput.cpp"
