#include "picturefilestore.h"

#include "core/settings.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

QString PictureFileStore::folder()
{
    return QDir(Settings::instance()->tempPath()).filePath(QStringLiteral("pictures"));
}

QString PictureFileStore::keep(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The suffix tells a reader and a teacher who unpacks the lesson what the file is.
    QString suffix = QString::fromLatin1(QImageReader::imageFormat(&buffer));
    if (suffix == QLatin1String("jpeg"))
        suffix = QStringLiteral("jpg");
    if (suffix.isEmpty())
        suffix = QStringLiteral("bin");
    const QString name
            = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())
              + QLatin1Char('.') + suffix;
    const QString target = QDir(folder()).filePath(name);
    // Named after its content, a file of the same size already holds these bytes.
    if (QFileInfo(target).size() == bytes.size())
        return target;
    if (!QDir().mkpath(folder())) {
        qWarning() << "Picture store: its folder cannot be made:" << folder();
        return QString();
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Picture store: a picture cannot be written:" << target << file.errorString();
        return QString();
    }
    return target;
}
