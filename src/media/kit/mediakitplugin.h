#ifndef MEDIAKITPLUGIN_H
#define MEDIAKITPLUGIN_H

#include "core/mediakit.h"

#include <QObject>

// The plugin libtavrin_mediakit.so: the program's cameras, recordings and sounds on Qt
// Multimedia.
class MediaKitPlugin : public QObject, public MediaKit
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MediaKit_iid)
    Q_INTERFACES(MediaKit)
public:
    QList<QPair<QString, QString>> cameras() override;
    QStringList audioInputNames() override;
    QString defaultAudioInputName() override;
    AudioCapture *createAudioCapture(const QString &deviceName, const AudioFormat &format) override;
    SoundEffect *createSoundEffect(const QUrl &source) override;
};

#endif // MEDIAKITPLUGIN_H
