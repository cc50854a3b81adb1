#ifndef RAWZIP_H
#define RAWZIP_H

#include <QByteArray>
#include <QVector>
#include <QtEndian>

#include <optional>

// Builds zip archives byte by byte, so that tests can make the damaged and hostile ones
// that no well-behaved writer produces. Its CRC-32 and layout code share nothing with
// the reader under test.
class RawZip
{
public:
    struct Entry
    {
        QByteArray name;
        QByteArray data;
        quint16 method = 8;
        quint16 flags = 0x0800;
        quint16 versionMadeBy = 0x0314; // Unix
        quint16 versionNeeded = 20;
        quint32 externalAttributes = 0100644u << 16;
        // Values that replace the true ones in both headers.
        std::optional<quint32> crc;
        std::optional<quint32> compressedSize;
        std::optional<quint32> uncompressedSize;
        // Keeps only this many bytes of the compressed data.
        std::optional<int> cutDataTo;
        // Leaves the local header's CRC and sizes at 0, as writers with data descriptors do.
        bool descriptorStyle = false;
        // Sets bit 3 and writes a data descriptor after the data, with 64-bit sizes for a
        // ZIP64 entry; the local header's CRC and sizes stay 0.
        bool dataDescriptor = false;
        // Puts 0xFFFFFFFF in the 32-bit sizes and offset and the real values in a ZIP64
        // extra field of both headers; another id hides them, as a broken writer does.
        bool zip64 = false;
        quint16 zip64ExtraId = 0x0001;
        // Values that replace the true ones in the directory's ZIP64 field.
        std::optional<quint64> zip64UncompressedSize;
        std::optional<quint64> zip64Offset;
    };

    static quint32 crc32(const QByteArray &data)
    {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : data) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // Raw deflate: qCompress gives a 4-byte length and a zlib stream (2-byte header,
    // 4-byte checksum) around it.
    static QByteArray deflateRaw(const QByteArray &data)
    {
        const QByteArray zlib = qCompress(data);
        return zlib.mid(6, zlib.size() - 10);
    }

    static Entry file(const QByteArray &name, const QByteArray &data, quint16 method = 8)
    {
        Entry entry;
        entry.name = name;
        entry.data = data;
        entry.method = method;
        return entry;
    }

    static QByteArray build(const QVector<Entry> &entries, const QByteArray &comment = QByteArray(),
                            std::optional<quint16> commentLength = std::nullopt)
    {
        return assemble(entries, comment, commentLength, false, false, std::nullopt);
    }

    // An archive whose end record leaves count, size and offset to a ZIP64 end record;
    // without the locator a reader cannot find that record.
    static QByteArray buildZip64(const QVector<Entry> &entries, bool withLocator = true,
                                 std::optional<quint64> entryCount = std::nullopt)
    {
        return assemble(entries, QByteArray(), std::nullopt, true, withLocator, entryCount);
    }

    // The directory offset that the end record gives.
    static quint32 directoryOffset(const QByteArray &archive)
    {
        const int end = archive.lastIndexOf(QByteArray("PK\x05\x06", 4));
        return end < 0 ? 0 : qFromLittleEndian<quint32>(archive.constData() + end + 16);
    }

    static void setDirectoryOffset(QByteArray &archive, quint32 offset)
    {
        const int end = archive.lastIndexOf(QByteArray("PK\x05\x06", 4));
        qToLittleEndian<quint32>(offset, archive.data() + end + 16);
    }

private:
    static QByteArray assemble(const QVector<Entry> &entries, const QByteArray &comment,
                               std::optional<quint16> commentLength, bool zip64End,
                               bool withLocator, std::optional<quint64> entryCount)
    {
        constexpr quint32 placeholder = 0xFFFFFFFFu;
        QByteArray archive;
        QByteArray directory;
        for (const Entry &entry : entries) {
            QByteArray payload = entry.method == 0 ? entry.data : deflateRaw(entry.data);
            const quint32 crc = entry.crc.value_or(crc32(entry.data));
            const quint32 compressed = entry.compressedSize.value_or(quint32(payload.size()));
            const quint32 plain = entry.uncompressedSize.value_or(quint32(entry.data.size()));
            const quint64 realCompressed = quint64(payload.size());
            if (entry.cutDataTo)
                payload.truncate(*entry.cutDataTo);
            const quint32 offset = quint32(archive.size());
            const quint16 flags = entry.dataDescriptor ? entry.flags | 0x0008 : entry.flags;
            const quint16 version
                    = entry.zip64 ? qMax<quint16>(entry.versionNeeded, 45) : entry.versionNeeded;
            const bool sizesLater = entry.descriptorStyle || entry.dataDescriptor;

            QByteArray localExtra;
            if (entry.zip64) {
                append16(localExtra, entry.zip64ExtraId);
                append16(localExtra, 16);
                append64(localExtra, sizesLater ? 0 : quint64(entry.data.size()));
                append64(localExtra, sizesLater ? 0 : realCompressed);
            }
            QByteArray local;
            append32(local, 0x04034b50);
            append16(local, version);
            append16(local, flags);
            append16(local, entry.method);
            append32(local, 0x58210000); // 2024-01-01 00:00
            append32(local, sizesLater ? 0 : crc);
            append32(local, entry.zip64 ? placeholder : sizesLater ? 0 : compressed);
            append32(local, entry.zip64 ? placeholder : sizesLater ? 0 : plain);
            append16(local, quint16(entry.name.size()));
            append16(local, quint16(localExtra.size()));
            archive += local + entry.name + localExtra + payload;
            if (entry.dataDescriptor) {
                append32(archive, 0x08074b50);
                append32(archive, crc);
                if (entry.zip64) {
                    append64(archive, realCompressed);
                    append64(archive, quint64(entry.data.size()));
                } else {
                    append32(archive, compressed);
                    append32(archive, plain);
                }
            }

            QByteArray extra;
            if (entry.zip64) {
                append16(extra, entry.zip64ExtraId);
                append16(extra, 24);
                append64(extra, entry.zip64UncompressedSize.value_or(quint64(entry.data.size())));
                append64(extra, realCompressed);
                append64(extra, entry.zip64Offset.value_or(offset));
            }
            append32(directory, 0x02014b50);
            append16(directory, entry.versionMadeBy);
            append16(directory, version);
            append16(directory, flags);
            append16(directory, entry.method);
            append32(directory, 0x58210000);
            append32(directory, crc);
            append32(directory, entry.zip64 ? placeholder : compressed);
            append32(directory, entry.zip64 ? placeholder : plain);
            append16(directory, quint16(entry.name.size()));
            append16(directory, quint16(extra.size()));
            append16(directory, 0);
            append16(directory, 0);
            append16(directory, 0);
            append32(directory, entry.externalAttributes);
            append32(directory, entry.zip64 ? placeholder : offset);
            directory += entry.name + extra;
        }
        const quint32 directoryOffset = quint32(archive.size());
        archive += directory;
        if (zip64End) {
            const quint64 recordOffset = quint64(archive.size());
            const quint64 count = entryCount.value_or(quint64(entries.size()));
            append32(archive, 0x06064b50);
            append64(archive, 44); // the record's size after this field
            append16(archive, 45);
            append16(archive, 45);
            append32(archive, 0);
            append32(archive, 0);
            append64(archive, count);
            append64(archive, count);
            append64(archive, quint64(directory.size()));
            append64(archive, directoryOffset);
            if (withLocator) {
                append32(archive, 0x07064b50);
                append32(archive, 0);
                append64(archive, recordOffset);
                append32(archive, 1);
            }
        }
        append32(archive, 0x06054b50);
        append16(archive, 0);
        append16(archive, 0);
        append16(archive, zip64End ? 0xFFFF : quint16(entries.size()));
        append16(archive, zip64End ? 0xFFFF : quint16(entries.size()));
        append32(archive, zip64End ? placeholder : quint32(directory.size()));
        append32(archive, zip64End ? placeholder : directoryOffset);
        append16(archive, commentLength.value_or(quint16(comment.size())));
        archive += comment;
        return archive;
    }

    static void append16(QByteArray &out, quint16 value)
    {
        char bytes[2];
        qToLittleEndian<quint16>(value, bytes);
        out.append(bytes, 2);
    }
    static void append32(QByteArray &out, quint32 value)
    {
        char bytes[4];
        qToLittleEndian<quint32>(value, bytes);
        out.append(bytes, 4);
    }
    static void append64(QByteArray &out, quint64 value)
    {
        char bytes[8];
        qToLittleEndian<quint64>(value, bytes);
        out.append(bytes, 8);
    }
};

#endif // RAWZIP_H
