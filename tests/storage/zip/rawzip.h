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
        QByteArray archive;
        QByteArray directory;
        for (const Entry &entry : entries) {
            QByteArray payload = entry.method == 0 ? entry.data : deflateRaw(entry.data);
            const quint32 crc = entry.crc.value_or(crc32(entry.data));
            const quint32 compressed = entry.compressedSize.value_or(quint32(payload.size()));
            const quint32 plain = entry.uncompressedSize.value_or(quint32(entry.data.size()));
            if (entry.cutDataTo)
                payload.truncate(*entry.cutDataTo);
            const quint32 offset = quint32(archive.size());

            QByteArray local;
            append32(local, 0x04034b50);
            append16(local, entry.versionNeeded);
            append16(local, entry.flags);
            append16(local, entry.method);
            append32(local, 0x58210000); // 2024-01-01 00:00
            append32(local, entry.descriptorStyle ? 0 : crc);
            append32(local, entry.descriptorStyle ? 0 : compressed);
            append32(local, entry.descriptorStyle ? 0 : plain);
            append16(local, quint16(entry.name.size()));
            append16(local, 0);
            archive += local + entry.name + payload;

            append32(directory, 0x02014b50);
            append16(directory, entry.versionMadeBy);
            append16(directory, entry.versionNeeded);
            append16(directory, entry.flags);
            append16(directory, entry.method);
            append32(directory, 0x58210000);
            append32(directory, crc);
            append32(directory, compressed);
            append32(directory, plain);
            append16(directory, quint16(entry.name.size()));
            append16(directory, 0);
            append16(directory, 0);
            append16(directory, 0);
            append16(directory, 0);
            append32(directory, entry.externalAttributes);
            append32(directory, offset);
            directory += entry.name;
        }
        const quint32 directoryOffset = quint32(archive.size());
        archive += directory;
        append32(archive, 0x06054b50);
        append16(archive, 0);
        append16(archive, 0);
        append16(archive, quint16(entries.size()));
        append16(archive, quint16(entries.size()));
        append32(archive, quint32(directory.size()));
        append32(archive, directoryOffset);
        append16(archive, commentLength.value_or(quint16(comment.size())));
        archive += comment;
        return archive;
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
};

#endif // RAWZIP_H
