#ifndef CAMERASOURCE_H
#define CAMERASOURCE_H

#include <QList>
#include <QPair>
#include <QString>

// Where the document camera finds its cameras and what libvlc opens for one. The program
// asks the system for its V4L2 cameras; a machine without one (a test) installs a source of
// its own, such as a list of made-up devices that all show a prepared clip.
class CameraSource
{
public:
    virtual ~CameraSource();

    // (description, device name) of every camera, in the system's order.
    virtual QList<QPair<QString, QString>> cameras() const;
    // The location libvlc opens; the device, size and sound travel as media options.
    virtual QString location() const;
    // Where the sound of an audio input is taken from beside the picture; empty when the
    // source brings its own sound.
    virtual QString soundLocation(const QString &audioInput) const;

    // The source in use; the system's cameras unless one was installed.
    static const CameraSource &current();
    // Puts a source in place of the system's cameras; null returns to them. The caller keeps
    // ownership and removes it before it goes.
    static void install(const CameraSource *source);
};

#endif // CAMERASOURCE_H
