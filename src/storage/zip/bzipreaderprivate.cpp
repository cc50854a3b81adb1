/*
 * Finds and checks the structure of a zip archive and unpacks its entries. The scan works from the
 * back: the end record leads, through the ZIP64 record where there is one, to the central
 * directory, whose records are collected and then compared with the local headers in front of the
 * data. Lookups and listings use the collected records; extraction checks a record's claims, seeks
 * to its data, and copies or inflates it while counting bytes and computing the CRC. The steps
 * share one device and its read position, so code that reads must seek first or rely on the step
 * just before it. Failures return false with a message kept for the user, and a refusal also drops
 * the records.
 */
#include "bzipreaderprivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QtDebug>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {
// Values of the high byte of an entry's "version made by" field. They decide how its external
// attributes are read: as a Unix mode or as DOS attribute bits.
enum HostSystem {
    HostFat = 0,
    HostUnix = 3,
    HostHpfs = 6,
    HostWindowsNtfs = 10,
    HostNtfs = 11,
    HostVfat = 14,
    HostDarwin = 19
};

// The top four bits of a Unix mode hold the file type as one number, so they are compared as a
// whole and not bit by bit.
constexpr quint32 kUnixTypeMask = 0xF000;
constexpr quint32 kUnixDirectory = 0x4000;
constexpr quint32 kUnixSymLink = 0xA000;
// The mask covers two bits, of which only 0x10 may be set: attributes 0x10 mean a folder, 0x90 do
// not.
constexpr quint32 kDosDirectoryMask = 0x90;
constexpr quint32 kDosDirectory = 0x10;
constexpr quint32 kDosReadOnly = 0x01;

// Deflate cannot shrink data by much more than 1032 to 1: an entry claiming more is lying
// about its size.
constexpr qint64 kMaxCompressionRatio = 1100;

// A ZIP64 entry count is 64 bits wide; an archive claiming more entries than this is
// refused instead of listed.
constexpr qint64 kMaxListedEntries = qint64(1) << 20;

// A message moved between this helper and the one for BZipReader changes its context, and its
// translation has to move with it.
QString tr(const char *text)
{
    return QCoreApplication::translate("BZipReaderPrivate", text);
}

// Maps the nine permission bits; others, such as set-user-ID, are dropped. Mode 0644 is 0x100 +
// 0x80 + 0x20 + 0x04: read and write for the owner, read for group and others. Owner and user
// flags are set together.
QFile::Permissions permissionsFromUnixMode(quint32 mode)
{
    QFile::Permissions permissions;
    if (mode & 0x100)
        permissions |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & 0x80)
        permissions |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & 0x40)
        permissions |= QFile::ExeOwner | QFile::ExeUser;
    if (mode & 0x20)
        permissions |= QFile::ReadGroup;
    if (mode & 0x10)
        permissions |= QFile::WriteGroup;
    if (mode & 0x08)
        permissions |= QFile::ExeGroup;
    if (mode & 0x04)
        permissions |= QFile::ReadOther;
    if (mode & 0x02)
        permissions |= QFile::WriteOther;
    if (mode & 0x01)
        permissions |= QFile::ExeOther;
    return permissions;
}

// Strips dots and slashes from the front and slashes from the end: "../a/b/" becomes "a/b", and
// ".profile" becomes "profile". Only FileInfo::filePath gets this form. Lookup and extraction go
// by storedName(), so a cleaned path need not find its entry.
QString cleanedPath(QString path)
{
    path = QDir::fromNativeSeparators(path);
    int start = 0;
    while (start < path.size()
           && (path.at(start) == QLatin1Char('.') || path.at(start) == QLatin1Char('/')))
        ++start;
    int end = path.size();
    while (end > start && path.at(end - 1) == QLatin1Char('/'))
        --end;
    return path.mid(start, end - start);
}

// The ZIP64 extra field holds, in this order, each value whose 32-bit field is the
// 0xFFFFFFFF placeholder; the other values stay as the fixed fields give them.
void applyZip64Extra(BZipDirectoryRecord *record)
{
    // The 32-bit values are taken first, so a record without the extra field is complete after
    // these lines.
    const char *header = record->header.constData();
    record->uncompressedSize = BZipPrivate::readUInt(header + BZipPrivate::DirUncompressedSize);
    record->compressedSize = BZipPrivate::readUInt(header + BZipPrivate::DirCompressedSize);
    record->localHeaderOffset = BZipPrivate::readUInt(header + BZipPrivate::DirLocalHeaderOffset);
    qint64 *const values[]
            = {&record->uncompressedSize, &record->compressedSize, &record->localHeaderOffset};

    QByteArray zip64;
    const QByteArray &extra = record->extra;
    // The extra field is a chain of blocks: two bytes of id, two of length, then the data. A block
    // that claims to reach past the end stops the walk.
    for (int at = 0; at + 4 <= extra.size();) {
        const quint16 id = BZipPrivate::readUShort(extra.constData() + at);
        const int length = BZipPrivate::readUShort(extra.constData() + at + 2);
        if (at + 4 + length > extra.size())
            break;
        if (id == BZipPrivate::Zip64ExtraId) {
            zip64 = extra.mid(at + 4, length);
            break;
        }
        at += 4 + length;
    }
    int next = 0;
    // With placeholders for the unpacked size and the offset but a plain compressed size, the
    // first eight bytes are the unpacked size and the next eight the offset. The value without a
    // placeholder takes no bytes, so the order of the array must match the format.
    for (qint64 *value : values) {
        if (*value != BZipPrivate::MaxSize)
            continue;
        // The placeholder stays in the field, and the flag keeps it from being used:
        // checkLocalHeaders() skips such a record and checkExtractable() rejects it.
        if (next + 8 > zip64.size()) {
            record->zip64ValueMissing = true;
            continue;
        }
        const quint64 real = BZipPrivate::readULongLong(zip64.constData() + next);
        next += 8;
        // A value above the signed 64-bit maximum would turn negative in the cast and pass later
        // comparisons with upper limits.
        if (real > quint64(std::numeric_limits<qint64>::max()))
            record->zip64ValueMissing = true;
        else
            *value = qint64(real);
    }
}

void logInflateError(int result)
{
    // Each text carries the ones after it, so the message shows how bad it was.
    QString messages;
    // Z_NEED_DICT falls through the later cases and gives "Z_NEED_DICT2> Z_DATA_ERROR-3>
    // Z_MEM_ERROR-3". The code is switched to Z_DATA_ERROR on the way, so the later texts carry
    // that number.
    int code = result;
    switch (result) {
    case Z_NEED_DICT:
        messages += QStringLiteral("Z_NEED_DICT") + QString::number(code);
        code = Z_DATA_ERROR;
        Q_FALLTHROUGH();
    case Z_DATA_ERROR:
        messages += QStringLiteral("> Z_DATA_ERROR") + QString::number(code);
        Q_FALLTHROUGH();
    case Z_MEM_ERROR:
        messages += QStringLiteral("> Z_MEM_ERROR") + QString::number(code);
        break;
    default:
        messages += QString::number(code);
        break;
    }
    qDebug("BZip: error(s) encountered when inflating. Messages:%s", qPrintable(messages));
}
} // namespace

// startOffset is where the archive begins in the device. Recorded offsets are tried as they stand
// first and then with startOffset added, since writers differ in where they count from.
BZipReaderPrivate::BZipReaderPrivate(QIODevice *device, bool ownsDevice, qint64 startOffset)
    : BZipPrivate(device, ownsDevice)
    , startOffset(startOffset)
{
}

// The false result lets a caller set the message and leave in one statement. Nothing is logged
// here; fail() does both.
bool BZipReaderPrivate::setError(const QString &message)
{
    errorString = message;
    return false;
}

bool BZipReaderPrivate::fail(const QString &message)
{
    qWarning("BZip: %s", qUtf8Printable(message));
    return setError(message);
}

void BZipReaderPrivate::scanDirectory()
{
    // The directory is read once per object, so public calls may ask for the scan each time at
    // little cost.
    if (!directoryDirty)
        return;
    if (!device) {
        status = BZipReader::FileOpenError;
        setError(tr("The archive cannot be opened."));
        return;
    }
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        status = BZipReader::FileOpenError;
        setError(tr("The archive cannot be opened."));
        return;
    }
    // A device that the caller opened for writing only ends here.
    if (!(device->openMode() & QIODevice::ReadOnly)) {
        status = BZipReader::FileReadError;
        setError(tr("The archive cannot be read."));
        return;
    }
    // From here on the scan counts as done, even if a later step fails: further calls return at
    // once and keep the error and the records as they are. The failures above leave the flag set,
    // so those are tried again.
    directoryDirty = false;
    records.clear();
    nameIndex.clear();
    nameIndexBuilt = false;
    directoryComplete = false;
    const QString damaged = tr("The archive is damaged or incomplete.");

    // An archive starts with its first entry, or with the end record when it is empty.
    const QByteArray signature = readAt(startOffset, 4);
    // Fewer than four bytes give 0, which is none of the signatures. Data in front of the archive
    // is accepted only when startOffset points past it.
    const quint32 first = signature.size() < 4 ? 0 : readUInt(signature.constData());
    if (first != LocalHeaderSignature && first != EndSignature && first != Zip64EndSignature) {
        qWarning("BZip: not a zip file!");
        setError(tr("The file is not a zip archive."));
        return;
    }

    QByteArray endRecord;
    qint64 commentRoom = 0;
    if (!findEndRecord(&endRecord, &commentRoom)) {
        qWarning("BZip: EndOfDirectory not found");
        setError(damaged);
        return;
    }
    // Both values may be placeholders that only readZip64End() can replace, so neither may be used
    // before that call.
    qint64 recordPosition = readUInt(endRecord.constData() + EndDirectoryOffset);
    qint64 total = readUShort(endRecord.constData() + EndTotalEntries);
    const int commentLength = readUShort(endRecord.constData() + EndCommentLength);
    // Bytes after the end record are reported but harm no entry.
    if (commentLength != commentRoom)
        qWarning("BZip: failed to parse zip file.");
    // The comment is cut to the bytes really there when its recorded length is larger.
    comment = endRecord.mid(EndRecordSize, int(qMin<qint64>(commentLength, commentRoom)));
    // Rebuilt from the end of the device: with 1000 bytes, a 22-byte end record and nothing behind
    // it, the record starts at 978. The ZIP64 locator is looked for right before this position.
    const qint64 endPosition = device->size() - EndRecordSize - commentRoom;
    if (!readZip64End(endPosition, &total, &recordPosition))
        return;

    for (qint64 index = 0; index < total; ++index) {
        QByteArray header = readAt(recordPosition, DirectoryHeaderSize);
        // In an archive that starts at byte 500, a directory recorded at 300 may really lie at
        // 800. Once moved, recordPosition counts from the device's start, so later records match
        // at once. Each round moves forward, so the loop ends at a signature or where readAt()
        // returns too few bytes.
        while (header.size() == DirectoryHeaderSize
               && readUInt(header.constData()) != DirectorySignature) {
            qWarning("BZip: invalid header signature, index may be incomplete");
            if (startOffset <= 0) {
                setError(damaged);
                return;
            }
            // The offsets may count from the archive's own first byte instead of the device's.
            qDebug() << "Seeking file at different offset" << startOffset;
            recordPosition += startOffset;
            header = readAt(recordPosition, DirectoryHeaderSize);
        }
        // Records read before the damage stay and can still be looked up. directoryComplete
        // remains false, which makes extractAll() refuse the archive.
        if (header.size() < DirectoryHeaderSize) {
            qWarning("BZip: Failed to read complete header, index may be incomplete");
            setError(damaged);
            return;
        }
        BZipDirectoryRecord record;
        record.header = header;
        const int nameLength = readUShort(header.constData() + DirNameLength);
        const int extraLength = readUShort(header.constData() + DirExtraLength);
        const int fileCommentLength = readUShort(header.constData() + DirCommentLength);
        // Read without a seek: readAt() has left the device right behind the fixed header, where
        // name, extra field and comment follow in this order.
        record.name = device->read(nameLength);
        if (record.name.size() < nameLength) {
            qWarning("BZip: Failed to read filename from zip index, index may be incomplete");
            setError(damaged);
            return;
        }
        record.extra = device->read(extraLength);
        if (record.extra.size() < extraLength) {
            qWarning("BZip: Failed to read extra field in zip file, skipping file, index may be "
                     "incomplete");
            setError(damaged);
            return;
        }
        record.comment = device->read(fileCommentLength);
        if (record.comment.size() < fileCommentLength) {
            qWarning("BZip: Failed to read read file comment, index may be incomplete");
            setError(damaged);
            return;
        }
        // Needs both the header and the extra field, so it comes after the reads.
        applyZip64Extra(&record);
        records.append(record);
        // The next position is computed from the lengths and not taken from the device, so it
        // holds wherever the device stands.
        recordPosition += DirectoryHeaderSize + nameLength + extraLength + fileCommentLength;
    }
    // On failure the records are already cleared and the reason is set.
    if (!checkLocalHeaders())
        return;
    directoryComplete = true;
}

bool BZipReaderPrivate::refuse(const QString &message)
{
    // With no records left, no lookup finds an entry, and callers show the refusal as the reason.
    // The name index goes too, because it holds positions in the cleared list.
    records.clear();
    nameIndex.clear();
    nameIndexBuilt = false;
    refusal = message;
    return fail(message);
}

bool BZipReaderPrivate::localSizesAgree(const BZipDirectoryRecord &record,
                                        const QByteArray &localHeader) const
{
    const char *local = localHeader.constData();
    // This flag says that CRC and sizes follow the data. It excuses a differing CRC below, but not
    // a size that is neither zero nor the placeholder.
    const bool deferred = readUShort(local + LocalFlags) & DataDescriptorFlag;
    // Writers that give the sizes after the data leave zeros, with or without saying so in
    // the flags; a ZIP64 entry leaves placeholders and the values in its extra field.
    const auto agrees = [](quint32 localValue, qint64 directoryValue) {
        // For a directory value of 500, a local value of 500, 0 or 0xFFFFFFFF agrees, while 400
        // does not.
        return qint64(localValue) == directoryValue || localValue == 0 || localValue == MaxSize;
    };
    if (!agrees(readUInt(local + LocalCompressedSize), record.compressedSize)
        || !agrees(readUInt(local + LocalUncompressedSize), record.uncompressedSize))
        return false;
    const quint32 crc = readUInt(local + LocalCrc);
    return deferred || crc == 0 || crc == readUInt(record.header.constData() + DirCrc);
}

bool BZipReaderPrivate::localZip64SizesAgree(const BZipDirectoryRecord &record,
                                             const QByteArray &localExtra)
{
    // The same walk over id and length as in applyZip64Extra(), here on the local header's extra
    // field.
    for (int at = 0; at + 4 <= localExtra.size();) {
        const quint16 id = readUShort(localExtra.constData() + at);
        const int length = readUShort(localExtra.constData() + at + 2);
        if (at + 4 + length > localExtra.size())
            break;
        // A local ZIP64 block carries both sizes, the unpacked one first, which takes 16 bytes. A
        // shorter block is passed over, and an entry without a full one has nothing to contradict
        // the directory.
        if (id == Zip64ExtraId && length >= 16) {
            // Streamed entries leave zeros here and give the sizes after their data.
            const quint64 plain = readULongLong(localExtra.constData() + at + 4);
            const quint64 packed = readULongLong(localExtra.constData() + at + 12);
            return (plain == quint64(record.uncompressedSize) || plain == 0)
                   && (packed == quint64(record.compressedSize) || packed == 0);
        }
        at += 4 + length;
    }
    return true;
}

bool BZipReaderPrivate::checkLocalHeaders()
{
    // The bytes one entry occupies, from its local header to the end of its packed data, with end
    // being the first byte after it.
    struct Extent
    {
        qint64 start;
        qint64 end;
        // The record's place in the directory, kept because sorting changes the order and the
        // message needs the names.
        int index;
    };
    QVector<Extent> extents;
    extents.reserve(records.size());
    const qint64 deviceSize = device->size();
    for (int index = 0; index < records.size(); ++index) {
        BZipDirectoryRecord &record = records[index];
        // A record whose header cannot be found fails on its own when it is read.
        if (record.zip64ValueMissing)
            continue;
        // The recorded offset is tried as it stands, then counted from the archive's start. If
        // neither leads to a local header, the record stays listed without a remembered position.
        qint64 position = record.localHeaderOffset;
        QByteArray local = readAt(position, LocalHeaderSize);
        if (local.size() < LocalHeaderSize || readUInt(local.constData()) != LocalHeaderSignature) {
            position = record.localHeaderOffset + startOffset;
            local = readAt(position, LocalHeaderSize);
            if (local.size() < LocalHeaderSize
                || readUInt(local.constData()) != LocalHeaderSignature)
                continue;
        }
        const int nameLength = readUShort(local.constData() + LocalNameLength);
        const int extraLength = readUShort(local.constData() + LocalExtraLength);
        // Name and extra field lie side by side and are read in one go, then split at nameLength
        // below.
        const QByteArray names = readAt(position + LocalHeaderSize, nameLength + extraLength);
        const QString name = storedName(index);
        if (names.size() < nameLength + extraLength)
            continue;
        // refuse() empties the records, so the reference held here is dead after the call. It must
        // be followed by a return, as in each refusal of this method.
        if (readUShort(local.constData() + LocalMethod)
            != readUShort(record.header.constData() + DirMethod))
            return refuse(tr("The archive is refused: the headers of entry \"%1\" give different "
                             "compression methods.")
                                  .arg(name));
        if (!localSizesAgree(record, local))
            return refuse(tr("The archive is refused: the headers of entry \"%1\" give different "
                             "sizes.")
                                  .arg(name));
        // These two differences condemn only the entry: they are noted here and make
        // extractRecord() fail. A conflict in method or plain sizes refuses the whole archive.
        record.localNameDiffers = names.left(nameLength) != record.name;
        record.localZip64Differs = !localZip64SizesAgree(record, names.mid(nameLength));
        // Remembered so that extraction opens the same header that was checked here.
        record.localHeaderPosition = position;
        record.dataStart = position + LocalHeaderSize + nameLength + extraLength;
        if (record.dataStart > deviceSize)
            continue;
        // A compressed size near the 64-bit limit would overflow the sum. Cut to the device's
        // size, it still reaches at least to the end of the device.
        extents.append(
                {position, record.dataStart + qMin(record.compressedSize, deviceSize), index});
    }
    // Each stored byte belongs to one entry: names that share data would unpack it again and
    // again, however small the archive.
    std::sort(extents.begin(), extents.end(), [](const Extent &a, const Extent &b) {
        // std::sort does not keep the order of equal elements. The index decides between equal
        // starts, so the same archive gives the same message each time.
        return a.start < b.start || (a.start == b.start && a.index < b.index);
    });
    // Comparing neighbours is enough: an entry that reaches into a later one also reaches into the
    // one right after it in this order. Extents 0 to 100 and 100 to 180 pass, 0 to 100 and 90 to
    // 180 do not. Two records with the same local header have equal starts and are refused too.
    for (int at = 1; at < extents.size(); ++at) {
        if (extents.at(at).start < extents.at(at - 1).end)
            return refuse(tr("The archive is refused: entries \"%1\" and \"%2\" share their "
                             "stored data.")
                                  .arg(storedName(extents.at(at - 1).index),
                                       storedName(extents.at(at).index)));
    }
    return true;
}

QByteArray BZipReaderPrivate::readAt(qint64 position, qint64 length)
{
    // Moves the device's read position. A position outside the device gives an empty array and one
    // near its end a short one, so callers must compare the size of the result before they use it.
    const qint64 size = device->size();
    if (position < 0 || position > size || length < 0 || !device->seek(position))
        return QByteArray();
    return device->read(qMin(length, size - position));
}

bool BZipReaderPrivate::readZip64End(qint64 endPosition, qint64 *total, qint64 *directoryOffset)
{
    // Only a value left as a placeholder is replaced; a plain one is kept even if the ZIP64 record
    // gives another.
    const bool countLeft = *total == MaxShort;
    const bool offsetLeft = *directoryOffset == MaxSize;
    // Negative for a very small file. readAt() then returns nothing, and the archive counts as a
    // classic one.
    const qint64 locatorPosition = endPosition - Zip64LocatorSize;
    const QByteArray locator = readAt(locatorPosition, Zip64LocatorSize);
    // Without a locator the archive is a classic one, even with 65535 entries.
    if (locator.size() < Zip64LocatorSize || readUInt(locator.constData()) != Zip64LocatorSignature)
        return true;

    // Writers put the record right before the locator; its recorded offset may count from
    // the archive's own first byte, like the other offsets.
    const qint64 latest = locatorPosition - Zip64EndRecordSize;
    const quint64 recorded = readULongLong(locator.constData() + Zip64LocatorEndOffset);
    QVector<qint64> candidates;
    // Compared while still unsigned, so a huge recorded offset cannot turn negative in the cast.
    // It is tried as it stands, then from the archive's start, and the place right before the
    // locator comes last.
    if (recorded <= quint64(qMax<qint64>(latest, 0)))
        candidates << qint64(recorded) << qint64(recorded) + startOffset;
    candidates << latest;
    QByteArray record;
    for (const qint64 position : qAsConst(candidates)) {
        if (position < 0 || position > latest)
            continue;
        record = readAt(position, Zip64EndRecordSize);
        if (record.size() == Zip64EndRecordSize
            && readUInt(record.constData()) == Zip64EndSignature)
            break;
        // An empty array after the loop is the sign that no candidate held the record.
        record.clear();
    }
    const QString damaged = tr("The archive is damaged or incomplete.");
    if (record.isEmpty()) {
        qWarning("BZip: ZIP64 end of central directory not found");
        // Without placeholders the end record has said everything, so the missing ZIP64 record
        // does no harm.
        return (countLeft || offsetLeft) ? setError(damaged) : true;
    }

    // The values are claims: the directory must lie inside the file, and each of its
    // records takes 46 bytes at least.
    const quint64 deviceSize = quint64(device->size());
    const quint64 count = readULongLong(record.constData() + Zip64EndTotalEntries);
    const quint64 size = readULongLong(record.constData() + Zip64EndDirectorySize);
    const quint64 offset = readULongLong(record.constData() + Zip64EndDirectoryOffset);
    if (offsetLeft) {
        // The first test keeps the subtraction from wrapping, and adding offset and size could
        // overflow. With 1000 bytes and an offset of 900, a size of 200 fails because only 100
        // remain.
        if (offset > deviceSize || size > deviceSize - offset) {
            qWarning("BZip: ZIP64 directory lies outside the file");
            return setError(damaged);
        }
        *directoryOffset = qint64(offset);
    }
    if (countLeft) {
        if (count > quint64(kMaxListedEntries))
            return fail(tr("The archive holds more than %1 entries.").arg(kMaxListedEntries));
        // Divided rather than multiplied, since the count times the record size might overflow. At
        // 46 bytes a record, a file of 4600 bytes can list at most 100 entries.
        if (count > deviceSize / DirectoryHeaderSize) {
            qWarning("BZip: ZIP64 entry count exceeds what the file can hold");
            return setError(damaged);
        }
        *total = qint64(count);
    }
    return true;
}

bool BZipReaderPrivate::findEndRecord(QByteArray *endRecord, qint64 *commentRoom)
{
    // The end record sits in the last 65535 + 22 bytes; read them once and search backwards.
    const qint64 size = device->size();
    // A file shorter than the longest possible tail is read from its start.
    const qint64 tailStart = qMax<qint64>(0, size - EndRecordSize - 0xFFFF);
    if (size < EndRecordSize || !device->seek(tailStart))
        return false;
    const QByteArray tail = device->read(size - tailStart);
    // room is the number of bytes behind the candidate. It grows from 0, so the signature nearest
    // to the end of the file is the one taken.
    for (qint64 room = 0; room <= 0xFFFF; ++room) {
        const qint64 position = size - EndRecordSize - room - tailStart;
        // Reaching the front of the tail ends the search. The second test covers a read that
        // returned fewer bytes than asked for.
        if (position < 0 || position + EndRecordSize > tail.size())
            return false;
        if (readUInt(tail.constData() + position) == EndSignature) {
            *endRecord = tail.mid(int(position));
            *commentRoom = room;
            return true;
        }
    }
    return false;
}

QString BZipReaderPrivate::storedName(int index) const
{
    const BZipDirectoryRecord &record = records.at(index);
    // Without the UTF-8 flag the bytes are decoded in the system's own 8-bit encoding, so the same
    // archive can show other names on another machine. Lookup, checks and messages use this one
    // decoding and therefore agree with each other.
    if (readUShort(record.header.constData() + DirFlags) & Utf8NameFlag)
        return QString::fromUtf8(record.name);
    return QString::fromLocal8Bit(record.name);
}

int BZipReaderPrivate::findRecord(const QString &name) const
{
    // Built at the first lookup. It maps names to positions in records, so code that clears or
    // changes records must reset nameIndexBuilt, as scanDirectory() and refuse() do.
    if (!nameIndexBuilt) {
        nameIndex.clear();
        nameIndex.reserve(records.size());
        // The first record of a name wins, as a search from the start finds it.
        for (int index = records.size() - 1; index >= 0; --index)
            nameIndex.insert(storedName(index), index);
        nameIndexBuilt = true;
    }
    // The match is exact, including case and slashes, and -1 stands for a name that is not there.
    return nameIndex.value(name, -1);
}

BZipReader::FileInfo BZipReaderPrivate::fileInfoAt(int index) const
{
    BZipReader::FileInfo info;
    const char *header = records.at(index).header.constData();
    // The high byte names the host system and the low byte is dropped: 0x0314 gives 3, HostUnix.
    const int host = readUShort(header + DirVersionMadeBy) >> 8;
    const quint32 attributes = readUInt(header + DirExternalAttributes);
    switch (host) {
    case HostUnix:
    case HostDarwin: {
        // Unix hosts keep the mode in the upper 16 bits of the external attributes.
        const quint32 mode = attributes >> 16;
        const quint32 type = mode & kUnixTypeMask;
        info.isDir = type == kUnixDirectory;
        info.isSymLink = type == kUnixSymLink;
        // A mode with no type bits, as some writers leave it, counts as a file, as does any type
        // other than folder or link.
        info.isFile = !info.isDir && !info.isSymLink;
        info.permissions = permissionsFromUnixMode(mode);
        break;
    }
    case HostFat:
    case HostHpfs:
    case HostWindowsNtfs:
    case HostNtfs:
    case HostVfat: {
        info.isDir = (attributes & kDosDirectoryMask) == kDosDirectory;
        info.isFile = !info.isDir;
        info.permissions = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        // DOS attributes know only one such bit, so write access is given to everyone or to no
        // one.
        if (!(attributes & kDosReadOnly))
            info.permissions
                    |= QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        // Folders get the execute flags because on Unix that permission is what allows entering
        // them.
        if (info.isDir)
            info.permissions
                    |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        break;
    }
    default:
        qWarning("BZip: Zip entry format at %d is not supported.", index);
        // Returned before path, size and CRC are filled in, with no type bit set, so isValid() is
        // false.
        return info;
    }
    info.filePath = cleanedPath(storedName(index));
    info.crc = readUInt(header + DirCrc);
    info.size = records.at(index).uncompressedSize;
    info.lastModified = fromDosDateTime(readUInt(header + DirDateTime));
    return info;
}

bool BZipReaderPrivate::seekLocalHeader(int index, QByteArray *localHeader)
{
    const qint64 offset = records.at(index).localHeaderOffset;
    // A negative remembered position means that the scan did not get through this entry's header,
    // so the recorded offset is tried again.
    qint64 position = records.at(index).localHeaderPosition >= 0
                              ? records.at(index).localHeaderPosition
                              : offset;
    *localHeader = readAt(position, LocalHeaderSize);
    if (localHeader->size() < LocalHeaderSize
        || readUInt(localHeader->constData()) != LocalHeaderSignature) {
        position = offset + startOffset;
        qDebug() << "Searching again for file named" << storedName(index) << "at offset"
                 << position;
        *localHeader = readAt(position, LocalHeaderSize);
        if (localHeader->size() < LocalHeaderSize
            || readUInt(localHeader->constData()) != LocalHeaderSignature)
            return false;
    }
    // The lengths come from the local header, not the directory, because the two extra fields may
    // differ in length and a wrong one would shift the start of the data.
    const qint64 dataStart = position + LocalHeaderSize
                             + readUShort(localHeader->constData() + LocalNameLength)
                             + readUShort(localHeader->constData() + LocalExtraLength);
    // Leaves the device at the first byte of the entry's data, which is where copyStored() and
    // inflateEntry() begin to read.
    return dataStart <= device->size() && device->seek(dataStart);
}

// Judges an entry by its directory record alone, without reading from the device. Callers use it
// before they write or charge a budget, and extractRecord() runs it again for itself.
bool BZipReaderPrivate::checkExtractable(int index)
{
    const BZipDirectoryRecord &record = records.at(index);
    const char *header = record.header.constData();
    const QString name = storedName(index);
    const int versionNeeded = readUShort(header + DirVersionNeeded) & 0xFF;
    if (versionNeeded > Zip64Version) {
        qWarning(
                "BZip: .ZIP specification version %d implementation is needed to extract the data.",
                versionNeeded);
        // setError() instead of fail(), because the warning above has already been logged and
        // fail() would log a second one.
        return setError(tr("Entry \"%1\" needs a newer zip version to be extracted.").arg(name));
    }
    if (readUShort(header + DirFlags) & EncryptedFlag) {
        qWarning("BZip: Unsupported encryption method is needed to extract the data.");
        return setError(tr("Entry \"%1\" is encrypted.").arg(name));
    }
    // Checked before anything is read or allocated: a placeholder left without its ZIP64
    // value would otherwise be taken for a 4 GiB size or offset.
    if (record.zip64ValueMissing)
        return fail(tr("Entry \"%1\" is damaged: its ZIP64 sizes are missing.").arg(name));
    const int method = readUShort(header + DirMethod);
    const qint64 compressedSize = record.compressedSize;
    const qint64 size = record.uncompressedSize;
    // Also keeps the multiplication in the ratio test below within range, since compressedSize is
    // now no larger than the device.
    if (compressedSize > device->size())
        return fail(tr("Entry \"%1\" claims a size that its data cannot hold.").arg(name));
    // Stored data is not packed, so both sizes must be the same.
    if (method == MethodStored && compressedSize != size)
        return fail(tr("Entry \"%1\" is damaged: its sizes do not agree.").arg(name));
    // 1000 packed bytes may claim up to 1,100,000 unpacked ones. The minimum of 1 lets an entry
    // with no packed bytes claim at most 1100, which inflateEntry() then rejects for lack of data
    // unless the claim is 0.
    if (method == MethodDeflated && size > qMax<qint64>(compressedSize, 1) * kMaxCompressionRatio)
        return fail(tr("Entry \"%1\" claims a size that its data cannot hold.").arg(name));
    if (method != MethodStored && method != MethodDeflated)
        return fail(tr("Entry \"%1\" uses an unsupported compression method (%2).")
                            .arg(name)
                            .arg(method));
    return true;
}

bool BZipReaderPrivate::extractRecord(int index, QIODevice *out)
{
    if (!device)
        return setError(tr("The archive cannot be opened."));
    if (!checkExtractable(index))
        return false;
    const BZipDirectoryRecord &record = records.at(index);
    const char *header = record.header.constData();
    const QString name = storedName(index);
    QByteArray localHeader;
    // From here until the data is read, nothing may move the device's position.
    if (!seekLocalHeader(index, &localHeader))
        return fail(tr("Entry \"%1\" is damaged: its header was not found.").arg(name));
    // Both flags were set by checkLocalHeaders() during the scan. They are tested before the first
    // byte goes to the output.
    if (record.localNameDiffers)
        return fail(tr("Entry \"%1\" is damaged: its headers give different names.").arg(name));
    if (record.localZip64Differs)
        return fail(tr("Entry \"%1\" is damaged: its headers give different sizes.").arg(name));

    // The directory's sizes and CRC are the ones that hold also for entries whose local
    // header left them to a data descriptor.
    const qint64 compressedSize = record.compressedSize;
    const qint64 expectedSize = record.uncompressedSize;
    const quint32 expectedCrc = readUInt(header + DirCrc);
    if (readUShort(localHeader.constData() + LocalMethod) != readUShort(header + DirMethod))
        return fail(tr("Entry \"%1\" is damaged: its headers do not agree.").arg(name));

    // Filled in by the copy or the inflation, and meaningful only when that returns true.
    quint32 crc = 0;
    qint64 written = 0;
    const bool copied
            = readUShort(header + DirMethod) == MethodStored
                      ? copyStored(index, out, expectedSize, &crc, &written)
                      : inflateEntry(index, out, compressedSize, expectedSize, &crc, &written);
    if (!copied)
        return false;
    // A deflate stream may end before the announced size. One that runs past it has already been
    // stopped in inflateEntry().
    if (written != expectedSize)
        return fail(tr("Entry \"%1\" is damaged: its size does not match.").arg(name));
    // The CRC is known only once the data has been written, so on a mismatch the output already
    // holds it. extractAll() removes the file and fileData() drops its buffer.
    if (crc != expectedCrc)
        return fail(tr("Entry \"%1\" is damaged: its CRC-32 does not match.").arg(name));
    return true;
}

bool BZipReaderPrivate::copyStored(int index, QIODevice *out, qint64 size, quint32 *crc,
                                   qint64 *written)
{
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    // This call returns the start value of the checksum, which is also the result for an entry of
    // size 0, where the loop does not run.
    uLong sum = crc32(0L, Z_NULL, 0);
    while (*written < size) {
        // Asks for no more than what is left, so the read does not run into the header of the next
        // entry.
        const qint64 got = device->read(buffer.data(), qMin<qint64>(ChunkSize, size - *written));
        if (got < 0)
            qDebug("%s BZip: error reading data from device", Q_FUNC_INFO);
        // Zero counts as a failure like a negative result: without progress the loop would never
        // end.
        if (got <= 0)
            return fail(tr("Entry \"%1\" is damaged: its data end early.").arg(storedName(index)));
        // A short write is a failure too, since the rest of the chunk would be missing from the
        // output.
        if (out->write(buffer.constData(), got) != got) {
            qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
            return setError(tr("Entry \"%1\" could not be written.").arg(storedName(index)));
        }
        sum = crc32(sum, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(got));
        *written += got;
    }
    *crc = quint32(sum);
    return true;
}

bool BZipReaderPrivate::inflateEntry(int index, QIODevice *out, qint64 compressedSize,
                                     qint64 expectedSize, quint32 *crc, qint64 *written)
{
    const QString name = storedName(index);
    uLong sum = crc32(0L, Z_NULL, 0);
    *crc = quint32(sum);
    // Some writers give an empty entry no deflate stream at all.
    if (compressedSize == 0 && expectedSize == 0)
        return true;

    // The zeroed struct selects zlib's default allocators, and avail_in of 0 makes the loop below
    // begin with a read.
    z_stream stream = {};
    // The negative window size selects a raw deflate stream without zlib's header and checksum,
    // which is how zip stores it. That is why the CRC is computed separately here.
    int result = inflateInit2(&stream, -MAX_WBITS);
    if (result != Z_OK) {
        qDebug() << "BZip: inflation init error" << result;
        return setError(tr("Entry \"%1\" could not be unpacked.").arg(name));
    }
    QByteArray input(ChunkSize, Qt::Uninitialized);
    QByteArray output(ChunkSize, Qt::Uninitialized);
    // Packed bytes not yet read from the device. The reads are limited to it, so the next entry's
    // bytes are not fed to zlib.
    qint64 remaining = compressedSize;
    bool ok = true;
    QString error;

    // The outer loop supplies input and the inner one empties the output. Only the stream's own
    // end mark finishes the work, not the end of the input.
    while (ok && result != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            const qint64 got
                    = remaining > 0 ? device->read(input.data(), qMin<qint64>(ChunkSize, remaining))
                                    : 0;
            if (got < 0)
                qDebug("%s BZip: error reading data from device", Q_FUNC_INFO);
            // The packed bytes are used up, or cannot be read, although the stream has not ended.
            if (got <= 0) {
                error = tr("Entry \"%1\" is damaged: its data end early.").arg(name);
                ok = false;
                break;
            }
            remaining -= got;
            stream.next_in = reinterpret_cast<Bytef *>(input.data());
            stream.avail_in = uInt(got);
        }
        // One input chunk can fill the output buffer many times. A full buffer means that more may
        // be waiting, so inflate() is called again before new input is read.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(output.data());
            stream.avail_out = ChunkSize;
            result = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible. That is normal when the input
            // is used up, for example after the previous call filled the output buffer exactly; it
            // counts as an error only with input and room both left.
            if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR
                || (result == Z_BUF_ERROR && stream.avail_in > 0 && stream.avail_out > 0)) {
                logInflateError(result);
                error = tr("Entry \"%1\" is damaged: its data cannot be unpacked.").arg(name);
                // The break leaves only the inner loop, and ok ends the outer one. Errors do not
                // return from here, because inflateEnd() below has to release zlib's memory.
                ok = false;
                break;
            }
            // avail_out is the room left in the buffer, so the difference is what this call has
            // produced; it may be 0.
            const qint64 produced = ChunkSize - qint64(stream.avail_out);
            // Never write more than the directory announced: that is what the caps rely on.
            if (*written + produced > expectedSize) {
                // With 100 bytes announced and 90 written, a chunk of 20 stops here and none of it
                // reaches the output.
                error = tr("Entry \"%1\" is damaged: it is larger than its recorded size.")
                                .arg(name);
                ok = false;
                break;
            }
            if (out->write(output.constData(), produced) != produced) {
                qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
                error = tr("Entry \"%1\" could not be written.").arg(name);
                ok = false;
                break;
            }
            sum = crc32(sum, reinterpret_cast<const Bytef *>(output.constData()), uInt(produced));
            *written += produced;
        } while (stream.avail_out == 0 && result != Z_STREAM_END);
    }
    // Reached from success and from the failures in the loop alike. The returns further up happen
    // before zlib's state has been set up.
    inflateEnd(&stream);
    *crc = quint32(sum);
    if (!ok)
        return fail(error);
    return true;
}
