/*
 * Writes zip entries one after another and keeps a central directory record of each in memory
 * until writeDirectory() puts them all at the end. addEntry() writes a local header and the name,
 * lets deflateInput() or storeInput() pass the data through, then completes the sizes and CRC,
 * which are known only afterwards. position is the end of the last accepted entry and advances
 * only on success, so on a random-access device a refused entry is overwritten by what follows. On
 * a sequential device nothing can be overwritten, so m_broken marks a stream that was left in the
 * middle of an entry. Once writeDirectory() has set m_finished, no more entries are taken.
 */
#include "bzipwriterprivate.h"

#include "base/documentitemslog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDevice>
#include <QtDebug>

#include <zlib.h>

namespace {
constexpr quint16 kVersionMadeBy = 0x0300; // Unix host, so that the mode bits are read back
// These are values of the Unix file type field, not independent flags: 0xA000 contains the 0x8000
// bit, so a test must compare the whole field.
constexpr quint32 kUnixDirectory = 0x4000;
constexpr quint32 kUnixFile = 0x8000;
constexpr quint32 kUnixSymLink = 0xA000;
// The name length field in the headers is 16 bits wide.
constexpr int kMaxNameLength = 0xFFFF;
constexpr int kMemoryLevel = 8;

QString tr(const char *text)
{
    return QCoreApplication::translate("BZipWriter", text);
}

// Qt's permission flags are laid out differently from Unix mode bits, so each is mapped by hand,
// with owner and user flags both feeding the owner bits. Owner read and write plus group and other
// read give 0x100 + 0x80 + 0x20 + 0x04 = 0x1A4, octal 644.
quint32 unixMode(QFile::Permissions permissions)
{
    quint32 mode = 0;
    if (permissions & (QFile::ReadOwner | QFile::ReadUser))
        mode |= 0x100;
    if (permissions & (QFile::WriteOwner | QFile::WriteUser))
        mode |= 0x80;
    if (permissions & (QFile::ExeOwner | QFile::ExeUser))
        mode |= 0x40;
    if (permissions & QFile::ReadGroup)
        mode |= 0x20;
    if (permissions & QFile::WriteGroup)
        mode |= 0x10;
    if (permissions & QFile::ExeGroup)
        mode |= 0x08;
    if (permissions & QFile::ReadOther)
        mode |= 0x04;
    if (permissions & QFile::WriteOther)
        mode |= 0x02;
    if (permissions & QFile::ExeOther)
        mode |= 0x01;
    return mode;
}

// Cuts to at most maxLength bytes without splitting a UTF-8 sequence.
QByteArray cutUtf8(const QByteArray &text, int maxLength)
{
    int length = maxLength;
    // Looks at the first byte to be dropped, so text must be longer than maxLength. A continuation
    // byte there means the cut splits a character, and the cut moves back to that character's lead
    // byte. With bytes 61 C3 A9 and a limit of 2, A9 moves it to 1, C3 stops it, and 61 remains.
    while (length > 0 && (uchar(text.at(length)) & 0xC0) == 0x80)
        --length;
    return text.left(length);
}

// JPEG, PNG and GIF data deflate by next to nothing and cost most of a save's time: they
// are stored as they are.
bool isCompressedAlready(QIODevice *input)
{
    // Peeking leaves the input's position alone, so these bytes are still read as entry data.
    // Eight bytes cover the longest signature, PNG's; a shorter input simply fails to match it.
    const QByteArray start = input->peek(8);
    return start.startsWith("\xFF\xD8\xFF") || start.startsWith("\x89PNG\r\n\x1A\n")
           || start.startsWith("GIF87a") || start.startsWith("GIF89a");
}

// Deriving the local header from the directory record keeps the two in agreement. addEntry() calls
// this before the data and, on a random-access device, again once CRC and sizes are known.
QByteArray localHeaderFor(const QByteArray &directoryHeader)
{
    QByteArray local(BZipPrivate::LocalHeaderSize, '\0');
    BZipPrivate::writeUInt(local.data(), BZipPrivate::LocalHeaderSignature);
    // Bytes 6 to 31 of a directory record are the local header's bytes 4 to 29.
    memcpy(local.data() + 4, directoryHeader.constData() + BZipPrivate::DirVersionNeeded, 26);
    return local;
}
} // namespace

BZipWriterPrivate::BZipWriterPrivate(QIODevice *device, bool ownsDevice)
    : BZipPrivate(device, ownsDevice)
{
}

// Returns false so that callers can report and leave in one statement. It does not touch status:
// an entry refused for its size leaves status() as it was, while writeFailed() sets it.
bool BZipWriterPrivate::fail(const QString &message)
{
    qWarning("BZip: %s", qUtf8Printable(message));
    errorString = message;
    return false;
}

bool BZipWriterPrivate::writeFailed()
{
    status = BZipWriter::FileWriteError;
    return fail(tr("The archive cannot be written."));
}

bool BZipWriterPrivate::addEntry(EntryType type, const QString &fileName, QIODevice *input)
{
    if (m_finished || !device || !device->isOpen()) {
        status = BZipWriter::FileOpenError;
        return fail(tr("The archive is not open for writing."));
    }
    if (m_broken)
        return writeFailed();
    // The end record counts entries in 16-bit fields.
    if (records.size() >= MaxEntries)
        return fail(tr("A zip archive cannot hold more than %1 entries; \"%2\" was not added.")
                            .arg(MaxEntries)
                            .arg(fileName));
    // A stream cannot be gone back over: its entries give their CRC and sizes after their data.
    const bool streamed = device->isSequential();
    // A negative position means nothing has been placed yet. A random-access device starts where
    // the caller left it; a stream counts from zero, its first byte written here.
    if (position < 0)
        position = streamed ? 0 : device->pos();
    if (position > MaxSize)
        return fail(tr("The archive has reached 4 GiB; \"%1\" was not added.").arg(fileName));
    // A refused entry may have left the device beyond position, so go back before writing.
    if (!streamed && !device->seek(position))
        return writeFailed();

    const qint64 headerPosition = position;
    // The size of a sequential input is unknown; zero stands in for it, and the copy loops then
    // read until the input ends. Limits for such an input are checked while reading.
    const qint64 inputSize = input->isSequential() ? 0 : input->size() - input->pos();
    if (inputSize > MaxSize)
        return fail(tr("\"%1\" is larger than a zip entry can hold (4 GiB).").arg(fileName));

    QByteArray name = fileName.toUtf8();
    if (name.size() > kMaxNameLength) {
        qWarning("BZip: Filename is too long, chopping it to 65535 bytes");
        name = cutUtf8(name, kMaxNameLength);
    }
    // The directory's size must fit a 32-bit field of the end record, so it is checked before the
    // entry is written rather than at close.
    if (m_directorySize + DirectoryHeaderSize + name.size() > MaxSize)
        return fail(tr("The archive directory is full; \"%1\" was not added.").arg(fileName));

    quint32 typeBits = kUnixFile;
    if (type == Directory)
        typeBits = kUnixDirectory;
    else if (type == Symlink)
        typeBits = kUnixSymLink;

    QByteArray header(DirectoryHeaderSize, '\0');
    char *h = header.data();
    writeUInt(h, DirectorySignature);
    writeUShort(h + DirVersionMadeBy, kVersionMadeBy);
    writeUShort(h + DirVersionNeeded, SupportedVersion);
    writeUShort(h + DirFlags, streamed ? Utf8NameFlag | DataDescriptorFlag : Utf8NameFlag);
    // Directories and links are deflated whatever their content; the signature check applies to
    // files alone.
    const bool store = type == File && isCompressedAlready(input);
    writeUShort(h + DirMethod, store ? MethodStored : MethodDeflated);
    writeUInt(h + DirDateTime, toDosDateTime(QDateTime::currentDateTime()));
    // Provisional: the size measured while reading replaces it below. In a stream the field stays
    // zero, as the descriptor carries the value.
    if (!streamed)
        writeUInt(h + DirUncompressedSize, quint32(inputSize));
    writeUShort(h + DirNameLength, quint16(name.size()));
    // The Unix mode occupies the upper 16 bits. A regular file with mode 0x1A4 gives 0x81A4 and is
    // stored as 0x81A40000.
    writeUInt(h + DirExternalAttributes, (typeBits | unixMode(creationPermissions)) << 16);
    writeUInt(h + DirLocalHeaderOffset, quint32(headerPosition));

    // From the first byte of a streamed entry on, a failure leaves the stream unusable.
    m_broken = streamed;
    const QByteArray local = localHeaderFor(header);
    if (device->write(local) != local.size() || device->write(name) != name.size()) {
        qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
        return writeFailed();
    }

    quint32 crc = 0;
    qint64 plainSize = 0;
    qint64 compressedSize = 0;
    const bool written = store ? storeInput(input, inputSize, &crc, &plainSize, &compressedSize)
                               : deflateInput(input, inputSize, &crc, &plainSize, &compressedSize);
    // The helper has already set errorString, and status too if the device refused bytes.
    if (!written)
        return false;
    qCDebug(documentItemsLog, "%s, BZip: file %s has been compressed", Q_FUNC_INFO,
            qUtf8Printable(fileName));

    // Refused entries leave position where it was: the next entry or the directory
    // overwrites their partial data. A stream keeps them, and is given up.
    if (plainSize > MaxSize || compressedSize > MaxSize)
        return fail(tr("\"%1\" is larger than a zip entry can hold (4 GiB).").arg(fileName));
    // For a stream the end is added up from what was written: an entry at 0 with a 30-byte header,
    // a 5-byte name and 100 bytes of data ends at 135, before its descriptor.
    qint64 end = streamed ? headerPosition + local.size() + name.size() + compressedSize
                          : device->pos();
    if (end > MaxSize)
        return fail(tr("The archive would grow past 4 GiB; \"%1\" was not added.").arg(fileName));

    // A file that shrank or grew while being read is recorded as what was actually read.
    writeUInt(h + DirCrc, crc);
    writeUInt(h + DirCompressedSize, quint32(compressedSize));
    writeUInt(h + DirUncompressedSize, quint32(plainSize));
    if (streamed) {
        QByteArray descriptor(DataDescriptorSize, '\0');
        writeUInt(descriptor.data(), DataDescriptorSignature);
        // CRC, compressed size and uncompressed size are adjacent in the directory header and in
        // the same order as in the descriptor, so one copy takes all three.
        memcpy(descriptor.data() + 4, h + DirCrc, 12);
        if (device->write(descriptor) != descriptor.size()) {
            qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
            return writeFailed();
        }
        end += descriptor.size();
        // Cleared only after the descriptor is out, so every earlier return since the local header
        // leaves a stream marked as broken.
        m_broken = false;
    } else {
        // The final header has the same length as the first, so the name and data behind it stay
        // intact. The second seek returns to the end of the data, where the next entry starts.
        const QByteArray finalLocal = localHeaderFor(header);
        if (!device->seek(headerPosition) || device->write(finalLocal) != finalLocal.size()
            || !device->seek(end)) {
            qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
            device->seek(position);
            return writeFailed();
        }
    }
    // From here the entry counts. Moving position any earlier would keep the remains of a failed
    // entry in the archive.
    position = end;

    BZipDirectoryRecord record;
    record.header = header;
    record.name = name;
    records.append(record);
    m_directorySize += DirectoryHeaderSize + name.size();
    directoryDirty = true;
    return true;
}

// The caller must pass both sizes as zero, because they are running totals and also decide how
// much is left to read. crc is set on success only. Every return after a successful init calls
// deflateEnd() to free zlib's state.
bool BZipWriterPrivate::deflateInput(QIODevice *input, qint64 inputSize, quint32 *crc,
                                     qint64 *plainSize, qint64 *compressedSize)
{
    z_stream stream = {};
    // Negative window bits select raw deflate data without zlib's header and checksum; zip entries
    // hold the raw form and keep their own CRC.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel,
                     Z_DEFAULT_STRATEGY)
        != Z_OK) {
        qDebug("%s BZip: deflation init error", Q_FUNC_INFO);
        return fail(tr("The archive cannot be written."));
    }
    QByteArray in(ChunkSize, Qt::Uninitialized);
    QByteArray out(ChunkSize, Qt::Uninitialized);
    const bool sequential = input->isSequential();
    uLong sum = crc32(0L, Z_NULL, 0);
    int flush = Z_NO_FLUSH;
    do {
        // An input of known size is read up to the size it had at the start, so a file growing
        // meanwhile cannot prolong the entry.
        const qint64 wanted
                = sequential ? ChunkSize : qMin<qint64>(ChunkSize, inputSize - *plainSize);
        const qint64 got = wanted > 0 ? input->read(in.data(), wanted) : 0;
        if (got < 0) {
            qDebug("%s BZip: error reading data from device", Q_FUNC_INFO);
            deflateEnd(&stream);
            return fail(tr("The data for the archive could not be read."));
        }
        *plainSize += got;
        if (*plainSize > MaxSize) {
            deflateEnd(&stream);
            return fail(tr("An entry is larger than a zip entry can hold (4 GiB)."));
        }
        // The CRC covers the plain bytes, not the deflated ones.
        sum = crc32(sum, reinterpret_cast<const Bytef *>(in.constData()), uInt(got));
        // An input that ends early ends its entry there.
        if (got == 0 || (!sequential && *plainSize >= inputSize))
            flush = Z_FINISH;
        stream.next_in = reinterpret_cast<Bytef *>(in.data());
        stream.avail_in = uInt(got);
        // A completely filled output buffer may mean that more is pending, so deflate runs again
        // until it leaves room. By then it has consumed the whole input chunk, and the buffer can
        // be refilled. With Z_FINISH this also drains the end of the stream, even when the last
        // read gave nothing.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = ChunkSize;
            deflate(&stream, flush);
            const qint64 produced = ChunkSize - qint64(stream.avail_out);
            if (device->write(out.constData(), produced) != produced) {
                qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
                deflateEnd(&stream);
                return writeFailed();
            }
            *compressedSize += produced;
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    *crc = quint32(sum);
    return true;
}

// Follows the contract of deflateInput(), with both sizes starting at zero, but writes the bytes
// unchanged; compressed and plain size therefore end up equal.
bool BZipWriterPrivate::storeInput(QIODevice *input, qint64 inputSize, quint32 *crc,
                                   qint64 *plainSize, qint64 *compressedSize)
{
    QByteArray in(ChunkSize, Qt::Uninitialized);
    const bool sequential = input->isSequential();
    uLong sum = crc32(0L, Z_NULL, 0);
    for (;;) {
        const qint64 wanted
                = sequential ? ChunkSize : qMin<qint64>(ChunkSize, inputSize - *plainSize);
        const qint64 got = wanted > 0 ? input->read(in.data(), wanted) : 0;
        if (got < 0) {
            qDebug("%s BZip: error reading data from device", Q_FUNC_INFO);
            return fail(tr("The data for the archive could not be read."));
        }
        // An input that ends early ends its entry there.
        if (got == 0)
            break;
        *plainSize += got;
        if (*plainSize > MaxSize)
            return fail(tr("An entry is larger than a zip entry can hold (4 GiB)."));
        sum = crc32(sum, reinterpret_cast<const Bytef *>(in.constData()), uInt(got));
        if (device->write(in.constData(), got) != got) {
            qDebug("%s BZip: error writing data to device", Q_FUNC_INFO);
            return writeFailed();
        }
        // An input of known size stops here; a sequential one goes on until a read returns
        // nothing.
        if (!sequential && *plainSize >= inputSize)
            break;
    }
    *compressedSize = *plainSize;
    *crc = quint32(sum);
    return true;
}

void BZipWriterPrivate::writeDirectory()
{
    if (m_finished)
        return;
    // Set before writing, so a failed attempt is not repeated by a second close() and later
    // entries are refused.
    m_finished = true;
    const bool streamed = device->isSequential();
    // Still unset when no entry was attempted; the archive then consists of an end record and its
    // comment.
    if (position < 0)
        position = streamed ? 0 : device->pos();
    // A stream that an entry left half-written holds no archive to finish.
    bool ok = !m_broken && (streamed || device->seek(position));
    for (const BZipDirectoryRecord &record : qAsConst(records)) {
        // After the first failure ok stays false and the remaining writes are skipped.
        ok = ok && device->write(record.header) == record.header.size()
             && device->write(record.name) == record.name.size()
             && device->write(record.extra) == record.extra.size()
             && device->write(record.comment) == record.comment.size();
    }
    // Added up from the records instead of asking the device, which works for streams as well. Two
    // records with 46-byte headers and names of 5 and 8 bytes make a directory of 105 bytes.
    qint64 directoryEnd = position;
    for (const BZipDirectoryRecord &record : qAsConst(records))
        directoryEnd += record.header.size() + record.name.size() + record.extra.size()
                        + record.comment.size();
    // The disk number fields stay zero: the archive is a single piece.
    QByteArray end(EndRecordSize, '\0');
    writeUInt(end.data(), EndSignature);
    writeUShort(end.data() + EndEntriesOnDisk, quint16(records.size()));
    writeUShort(end.data() + EndTotalEntries, quint16(records.size()));
    writeUInt(end.data() + EndDirectorySize, quint32(directoryEnd - position));
    writeUInt(end.data() + EndDirectoryOffset, quint32(position));
    writeUShort(end.data() + EndCommentLength, quint16(comment.size()));
    ok = ok && device->write(end) == end.size() && device->write(comment) == comment.size();
    // Only a complete archive is trimmed, at the point where its comment ends.
    if (ok && !streamed)
        trimAfter(device->pos());
    if (!ok) {
        // Since close() returns nothing, status() and errorString() are how a caller learns of
        // this failure.
        status = BZipWriter::FileWriteError;
        fail(tr("The archive directory could not be written."));
    }
}

// Handles files, QSaveFile included, and memory buffers; other devices keep whatever lies past
// end.
void BZipWriterPrivate::trimAfter(qint64 end)
{
    // Data of a refused last entry may lie past the directory; an archive ends with it.
    if (auto *file = qobject_cast<QFileDevice *>(device.data())) {
        if (file->size() > end)
            file->resize(end);
    } else if (auto *buffer = qobject_cast<QBuffer *>(device.data())) {
        if (buffer->size() > end)
            buffer->buffer().truncate(int(end));
    }
}
