#ifndef BZIPWRITER_H
#define BZIPWRITER_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

class BZipWriterPrivate;

// Streams entries from devices into a zip archive, deflating each in chunks (JPEG, PNG and
// GIF data is stored as it is: it would not shrink), and writes the central directory at
// close(). Entries that the format cannot hold (more than 65535,
// sizes or offsets past 4 GiB) are refused rather than written corrupt.
//
// On a random-access device each entry's local header is finished once its data are written.
// A sequential device (a cipher stream, say) is never gone back over: each entry's local header
// leaves CRC and sizes at zero and a data descriptor after its data gives them, as the central
// directory does. An entry that fails there leaves the stream unusable; close() then writes
// no directory. status() tells FileWriteError once the device refused bytes.
class BZipWriter
{
public:
    enum Status { NoError, FileWriteError, FileOpenError, FilePermissionsError, FileError };

    explicit BZipWriter(const QString &fileName,
                        QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate);
    // Writes at the device's position; the device stays the caller's.
    explicit BZipWriter(QIODevice *device);
    ~BZipWriter();

    bool isWritable() const;
    bool exists() const;
    Status status() const;
    // The reason for the last refused or failed entry, for the user; empty when none.
    QString errorString() const;

    void setCreationPermissions(QFile::Permissions permissions);
    QFile::Permissions creationPermissions() const;

    // Each returns whether the entry was added.
    bool addFile(const QString &fileName, const QByteArray &data);
    bool addFile(const QString &fileName, QIODevice *device);
    bool addDirectory(const QString &dirName);
    bool addSymLink(const QString &fileName, const QString &destination);

    void close();

private:
    Q_DISABLE_COPY(BZipWriter)
    std::unique_ptr<BZipWriterPrivate> d;
};

#endif // BZIPWRITER_H
