#ifndef MEDIAKIT_H
#define MEDIAKIT_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class AudioCapture;
class AudioFormat;
class QUrl;
class SoundEffect;

// What the media plugin offers: the system's cameras and audio inputs, recordings and short
// sounds. Objects it makes belong to the caller and are used on the GUI thread.
class MediaKit
{
public:
    virtual ~MediaKit() = default;

    // (description, device name) of every camera, in the system's order.
    virtual QList<QPair<QString, QString>> cameras() = 0;
    virtual QStringList audioInputNames() = 0;
    // The input the system records from unless told otherwise; empty when there is none.
    virtual QString defaultAudioInputName() = 0;
    // A recording from the input with that name in the format asked for; null when no input
    // has that name.
    virtual AudioCapture *createAudioCapture(const QString &deviceName, const AudioFormat &format)
            = 0;
    // A sound read from a local file or a "qrc:" address.
    virtual SoundEffect *createSoundEffect(const QUrl &source) = 0;
};

#define MediaKit_iid "org.tavrin.MediaKit/1.0"
Q_DECLARE_INTERFACE(MediaKit, MediaKit_iid)

#endif // MEDIAKIT_H
