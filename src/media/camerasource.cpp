/*
 * Picks the camera source in use: the installed object when there is one, else a built-in default
 * that lists the system's cameras.
 */
#include "camerasource.h"

#include "bmultimedia.h"

namespace {
const CameraSource *s_installed = nullptr;
}

CameraSource::~CameraSource()
{
    // A source destroyed while installed takes itself out, so current() falls back to the default.
    if (s_installed == this)
        s_installed = nullptr;
}

QList<QPair<QString, QString>> CameraSource::cameras() const
{
    return BMultimedia::availableCameras();
}

QString CameraSource::location() const
{
    return QStringLiteral("v4l2://");
}

QString CameraSource::soundLocation(const QString &audioInput) const
{
    return QStringLiteral("pulse://%1").arg(audioInput);
}

const CameraSource &CameraSource::current()
{
    static const CameraSource system;
    return s_installed ? *s_installed : system;
}

void CameraSource::install(const CameraSource *source)
{
    s_installed = source;
}
