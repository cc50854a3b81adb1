/*
 * Answers the program's requests for cameras and audio inputs from Qt Multimedia, and makes
 * capture and sound effect objects. Nothing is cached: each list is asked for anew, and created
 * objects are not remembered here, so the caller has to look after them.
 */
#include "mediakitplugin.h"

#include "qtaudiocapture.h"
#include "qtsoundeffect.h"

#include <QAudioDeviceInfo>
#include <QCameraInfo>
#include <QDebug>

QList<QPair<QString, QString>> MediaKitPlugin::cameras()
{
    QList<QPair<QString, QString>> found;
    const QList<QCameraInfo> infos = QCameraInfo::availableCameras();
    for (const QCameraInfo &info : infos)
        found.append(qMakePair(info.description(), info.deviceName()));
    return found;
}

QStringList MediaKitPlugin::audioInputNames()
{
    QStringList names;
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &info : inputs)
        names.append(info.deviceName());
    return names;
}

QString MediaKitPlugin::defaultAudioInputName()
{
    return QAudioDeviceInfo::defaultInputDevice().deviceName();
}

AudioCapture *MediaKitPlugin::createAudioCapture(const QString &deviceName,
                                                 const AudioFormat &format)
{
    // The first input whose name matches exactly is taken. An unknown name gives null, not the
    // default input, so the caller must check the result.
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &info : inputs) {
        if (info.deviceName() == deviceName)
            return new QtAudioCapture(info, format);
    }
    qDebug() << "Audio input device not found" << deviceName;
    return nullptr;
}

SoundEffect *MediaKitPlugin::createSoundEffect(const QUrl &source)
{
    return new QtSoundEffect(source);
}

#include "moc_mediakitplugin.cpp"
