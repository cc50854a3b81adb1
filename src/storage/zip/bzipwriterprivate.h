#ifndef BZIPWRITERPRIVATE_H
#define BZIPWRITERPRIVATE_H

#include "bzipprivate.h"
#include "bzipwriter.h"

#include <QFile>
#include <QString>

class BZipWriterPrivate : public BZipPrivate
{
public:
    enum EntryType { Directory = 0, File = 1, Symlink = 2 };

    BZipWriterPrivate(QIODevice *device, bool ownsDevice);

    bool addEntry(EntryType type, const QString &fileName, QIODevice *input);
    void writeDirectory();
    bool fail(const QString &message);
    // The device took no more bytes: status() tells it from an input that could not be read.
    bool writeFailed();

    BZipWriter::Status status = BZipWriter::NoError;
    QFile::Permissions creationPermissions = QFile::ReadOwner | QFile::WriteOwner;
    // Where the next local header, and finally the directory, goes; -1 until the first entry.
    // On a sequential device it counts from the archive's first byte.
    qint64 position = -1;
    QString errorString;

private:
    bool deflateInput(QIODevice *input, qint64 inputSize, quint32 *crc, qint64 *plainSize,
                      qint64 *compressedSize);
    // Copies the input unchanged, for data that is compressed already.
    bool storeInput(QIODevice *input, qint64 inputSize, quint32 *crc, qint64 *plainSize,
                    qint64 *compressedSize);
    void trimAfter(qint64 end);

    qint64 m_directorySize = 0;
    // The directory is written once; closing again only closes the device.
    bool m_finished = false;
    // A stream holds part of an entry that failed: nothing more can make it an archive.
    bool m_broken = false;
};

#endif // BZIPWRITERPRIVATE_H
