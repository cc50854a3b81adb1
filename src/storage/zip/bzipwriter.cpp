/*
 * Thin public side of the zip writer: it turns each kind of input into a readable device plus an
 * entry type and hands both to the private object's addEntry(), which writes the bytes. Names pass
 * through QDir::fromNativeSeparators() first, because zip paths use forward slashes. Entries come
 * first and close() last, since close() writes the directory that makes the output an archive; the
 * destructor calls it too.
 */
#include "bzipwriter.h"

#include "bzipwriterprivate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {
BZipWriter::Status statusFromFileError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return BZipWriter::NoError;
    case QFileDevice::WriteError:
        return BZipWriter::FileWriteError;
    case QFileDevice::OpenError:
        return BZipWriter::FileOpenError;
    case QFileDevice::PermissionsError:
        return BZipWriter::FilePermissionsError;
    default:
        return BZipWriter::FileError;
    }
}
} // namespace

// A failed open is not reported here but shows in status(), and later adds are refused because
// addEntry() checks that the device is open.
BZipWriter::BZipWriter(const QString &fileName, QIODevice::OpenMode mode)
{
    auto *file = new QFile(fileName);
    file->open(mode);
    d = std::make_unique<BZipWriterPrivate>(file, true);
    d->status = statusFromFileError(file->error());
}

BZipWriter::BZipWriter(QIODevice *device)
    : d(std::make_unique<BZipWriterPrivate>(device, false))
{
    Q_ASSERT(device);
}

BZipWriter::~BZipWriter()
{
    close();
}

bool BZipWriter::isWritable() const
{
    return d->device && d->device->isWritable();
}

// A device that is not a QFile counts as existing; that includes QSaveFile, which derives from
// QFileDevice.
bool BZipWriter::exists() const
{
    auto *file = qobject_cast<QFile *>(d->device.data());
    return file ? file->exists() : true;
}

BZipWriter::Status BZipWriter::status() const
{
    return d->status;
}

QString BZipWriter::errorString() const
{
    return d->errorString;
}

// Read when an entry is added, so a change affects later entries and leaves those already added
// alone.
void BZipWriter::setCreationPermissions(QFile::Permissions permissions)
{
    d->creationPermissions = permissions;
}

QFile::Permissions BZipWriter::creationPermissions() const
{
    return d->creationPermissions;
}

bool BZipWriter::addFile(const QString &fileName, const QByteArray &data)
{
    QByteArray content = data;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    return d->addEntry(BZipWriterPrivate::File, QDir::fromNativeSeparators(fileName), &buffer);
}

bool BZipWriter::addFile(const QString &fileName, QIODevice *device)
{
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        d->status = FileOpenError;
        return d->fail(QCoreApplication::translate("BZipWriter", "\"%1\" cannot be opened.")
                               .arg(fileName));
    }
    // Reading starts at the device's current position, and the device is closed afterwards even if
    // the caller had opened it.
    const bool added
            = d->addEntry(BZipWriterPrivate::File, QDir::fromNativeSeparators(fileName), device);
    device->close();
    return added;
}

bool BZipWriter::addDirectory(const QString &dirName)
{
    QString name = QDir::fromNativeSeparators(dirName);
    // The trailing slash is how zip marks a directory: "a/b" is stored as "a/b/".
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    return d->addEntry(BZipWriterPrivate::Directory, name, &empty);
}

bool BZipWriter::addSymLink(const QString &fileName, const QString &destination)
{
    // A symbolic link is an entry whose data is the path it points to.
    QByteArray target = QFile::encodeName(destination);
    QBuffer buffer(&target);
    buffer.open(QIODevice::ReadOnly);
    return d->addEntry(BZipWriterPrivate::Symlink, QDir::fromNativeSeparators(fileName), &buffer);
}

void BZipWriter::close()
{
    if (!d->device)
        return;
    // Skipped when the open failed or after an earlier close(), as the mode then lacks WriteOnly.
    if (d->device->openMode() & QIODevice::WriteOnly)
        d->writeDirectory();
    // A save file is committed by its owner; closing it would throw its content away.
    if (!qobject_cast<QSaveFile *>(d->device.data()))
        d->device->close();
}
