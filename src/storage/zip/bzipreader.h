#ifndef BZIPREADER_H
#define BZIPREADER_H

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QVector>

#include <memory>

class BZipReaderPrivate;

// Lists the entries of a zip archive (ZIP64 ones included) held in any random-access device
// and streams one entry at a time, inflating it in fixed-size chunks. Every extraction checks the
// entry's CRC-32 and size; extractAll() keeps everything inside its destination folder.
class BZipReader
{
public:
    enum Status { NoError, FileReadError, FileOpenError, FilePermissionsError, FileError };

    struct FileInfo
    {
        FileInfo();
        bool isValid() const { return isDir || isFile || isSymLink; }

        QString filePath;
        uint isDir : 1;
        uint isFile : 1;
        uint isSymLink : 1;
        QFile::Permissions permissions;
        uint crc;
        qint64 size;
        QDateTime lastModified;
    };

    explicit BZipReader(const QString &fileName, QIODevice::OpenMode mode = QIODevice::ReadOnly);
    // Reads the archive that starts at the device's current position; the device stays the
    // caller's.
    explicit BZipReader(QIODevice *device);
    ~BZipReader();

    bool isReadable() const;
    bool exists() const;

    QVector<FileInfo> entries() const;
    QVector<FileInfo> fileInfoList() const { return entries(); }
    int entryCount() const;
    FileInfo entryAt(int index) const;

    // Writes the named entry's content at the device's position; false when the entry is
    // missing, cannot be extracted or turns out damaged (what was written stays).
    bool saveFileData(const QString &fileName, QIODevice *device) const;
    QByteArray fileData(const QString &fileName) const;
    // The unpacked size the archive's directory claims for the named entry, read without
    // unpacking anything; -1 when there is no such entry.
    qint64 entrySize(const QString &fileName) const;
    bool extractAll(const QString &destinationDir) const;

    Status status() const;
    // The reason for the last refusal or failure, for the user; empty when there was none.
    QString errorString() const;
    // Why the archive as a whole is refused (entries that share stored bytes, headers that
    // disagree), for the user; empty when it is not.
    QString refusal() const;
    void close();

private:
    Q_DISABLE_COPY(BZipReader)
    std::unique_ptr<BZipReaderPrivate> d;
};

#endif // BZIPREADER_H
