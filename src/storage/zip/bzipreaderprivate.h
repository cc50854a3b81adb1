#ifndef BZIPREADERPRIVATE_H
#define BZIPREADERPRIVATE_H

#include "bzipprivate.h"
#include "bzipreader.h"

#include <QHash>
#include <QString>

class BZipReaderPrivate : public BZipPrivate
{
public:
    BZipReaderPrivate(QIODevice *device, bool ownsDevice, qint64 startOffset);

    // Reads the central directory once, on the first use that needs it.
    void scanDirectory();
    BZipReader::FileInfo fileInfoAt(int index) const;
    QString storedName(int index) const;
    // Index of the first record stored under exactly this name, or -1.
    int findRecord(const QString &name) const;
    // Whether the record's flags, method and sizes allow extracting it; errorString if not.
    bool checkExtractable(int index);
    // Streams record index into out, checking sizes and CRC-32; false with errorString set.
    bool extractRecord(int index, QIODevice *out);

    // Records the reason for the user; fail() also writes it to the log.
    bool setError(const QString &message);
    bool fail(const QString &message);

    qint64 startOffset;
    BZipReader::Status status = BZipReader::NoError;
    QString errorString;
    // False when the directory could not be read whole: the entry list may be short.
    bool directoryComplete = false;
    // Why the whole archive was refused; it then lists no entries.
    QString refusal;

private:
    // Built on the first lookup: a package of many entries is searched by name once per entry.
    mutable QHash<QString, int> nameIndex;
    mutable bool nameIndexBuilt = false;

    // Up to length bytes at position; empty when the position lies outside the device.
    QByteArray readAt(qint64 position, qint64 length);
    bool findEndRecord(QByteArray *endRecord, qint64 *commentRoom);
    // Takes the count and offset that the end record leaves to a ZIP64 end record.
    bool readZip64End(qint64 endPosition, qint64 *total, qint64 *directoryOffset);
    bool seekLocalHeader(int index, QByteArray *localHeader);
    // Reads every entry's local header against its directory record and refuses the archive
    // when they disagree or when two entries' data share stored bytes.
    bool checkLocalHeaders();
    // Whether the local header's sizes are those of the directory record, or the placeholders
    // that data descriptors and ZIP64 leave there.
    bool localSizesAgree(const BZipDirectoryRecord &record, const QByteArray &localHeader) const;
    // The same for the values of the local ZIP64 extra field.
    static bool localZip64SizesAgree(const BZipDirectoryRecord &record,
                                     const QByteArray &localExtra);
    bool refuse(const QString &message);
    bool copyStored(int index, QIODevice *out, qint64 size, quint32 *crc, qint64 *written);
    bool inflateEntry(int index, QIODevice *out, qint64 compressedSize, qint64 expectedSize,
                      quint32 *crc, qint64 *written);
};

#endif // BZIPREADERPRIVATE_H
