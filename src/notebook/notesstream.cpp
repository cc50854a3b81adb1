#include "notesstream.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

#include <zlib.h>

#include <algorithm>

namespace {
constexpr int kHeaderBytes = 4;
constexpr int kInflateChunk = 64 * 1024;
// Above this many bytes of records the notes are compressed for speed rather than size.
constexpr int kFastCompressionBytes = 256 * 1024;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

QByteArray NotesStream::encode(const BPropertiesList &records)
{
    // The stream's exact size is known beforehand (UTF-16 strings behind 32-bit lengths), so
    // the buffer is never copied while it grows.
    qsizetype size = sizeof(qint32);
    for (const BProperties &record : records) {
        size += sizeof(quint32);
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            size += 2 * sizeof(quint32) + 2 * (it.key().size() + it.value().size());
    }
    QByteArray content;
    content.reserve(int(size));
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(records.size());
    for (const BProperties &record : records)
        out << record;
    // Large notebooks go through every auto-save: they take zlib's fastest level, which reads
    // back the same; small ones keep the default level and so their usual bytes.
    return qCompress(content, content.size() > kFastCompressionBytes ? 1 : -1);
}

bool NotesStream::uncompress(const QByteArray &bytes, QByteArray *content, QString *error)
{
    content->clear();
    // Two bytes of zlib header and at least an empty deflate block follow the length.
    if (bytes.size() < kHeaderBytes + 2) {
        setError(error, QStringLiteral("notes data too short"));
        return false;
    }
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 announced = (quint32(data[0]) << 24) | (quint32(data[1]) << 16)
                              | (quint32(data[2]) << 8) | quint32(data[3]);
    if (announced > MaxContentBytes) {
        setError(error,
                 QStringLiteral("notes data announces %1 bytes, more than allowed").arg(announced));
        return false;
    }

    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK) {
        setError(error, QStringLiteral("zlib could not start"));
        return false;
    }
    stream.next_in = const_cast<Bytef *>(data + kHeaderBytes);
    stream.avail_in = uInt(bytes.size() - kHeaderBytes);

    // The announced size is only a hint: the stream itself decides, up to the limit.
    QByteArray out;
    out.reserve(int(std::min<qint64>(announced, 64 * qint64(bytes.size()) + kInflateChunk)));
    char chunk[kInflateChunk];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = kInflateChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const int produced = kInflateChunk - int(stream.avail_out);
        if (out.size() + qint64(produced) > MaxContentBytes) {
            inflateEnd(&stream);
            setError(error, QStringLiteral("notes data larger than allowed"));
            return false;
        }
        out.append(chunk, produced);
        // No progress with input left means the stream is cut short.
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        setError(error, QStringLiteral("notes data is damaged or cut short"));
        return false;
    }
    *content = out;
    return true;
}

bool NotesStream::decode(const QByteArray &bytes, BPropertiesList *records, QString *error)
{
    records->clear();
    QByteArray content;
    if (!uncompress(bytes, &content, error))
        return false;

    QDataStream in(content);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0) {
        setError(error, QStringLiteral("notes data has no valid object count"));
        return false;
    }
    // Nothing is reserved from the count: every record takes bytes, so the content bounds
    // the loop, whatever the count claims.
    BPropertiesList read;
    if (count > MaxRecords)
        qWarning("Notes records past the first %d left out (%d in the notes)", MaxRecords, count);
    for (qint32 i = 0; i < qMin(count, qint32(MaxRecords)); ++i) {
        qint32 entries = 0;
        in >> entries;
        if (in.status() != QDataStream::Ok || entries < 0) {
            setError(error, QStringLiteral("notes record %1 is damaged").arg(i));
            return false;
        }
        BProperties record;
        for (qint32 e = 0; e < entries; ++e) {
            QString key;
            QString value;
            in >> key >> value;
            if (in.status() != QDataStream::Ok) {
                setError(error, QStringLiteral("notes record %1 is cut short").arg(i));
                return false;
            }
            record.insert(key, value);
        }
        read.append(record);
    }
    *records = read;
    return true;
}
