#include "datastreamcodec.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A sink that once held a big value (a picture) gives that storage back.
constexpr size_t kKeptSinkBytes = 1 << 20;
constexpr int kLargestBase64Input = std::numeric_limits<int>::max() / 4 * 3 - 3;

// Collects what a data stream writes, without the per-write resizing of a QBuffer. One is
// kept per thread and reused, so its storage is allocated once.
class StreamSink : public QIODevice
{
public:
    StreamSink() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }

    void clear()
    {
        if (m_storage.size() > kKeptSinkBytes)
            std::vector<char>().swap(m_storage);
        m_used = 0;
    }
    const char *data() const { return m_storage.data(); }
    // Clamped, so that an oversized value is refused rather than cut short.
    int used() const { return int(std::min(m_used, size_t(std::numeric_limits<int>::max()))); }

    bool busy = false;

protected:
    qint64 readData(char *, qint64) override { return -1; }

    // A data stream writes a few bytes at a time.
    qint64 writeData(const char *data, qint64 size) override
    {
        const size_t needed = m_used + size_t(size);
        if (needed > m_storage.size())
            m_storage.resize(std::max(needed, m_storage.size() * 2 + 256));
        std::memcpy(m_storage.data() + m_used, data, size_t(size));
        m_used = needed;
        return size;
    }

private:
    std::vector<char> m_storage;
    size_t m_used = 0;
};

// The two Base64 digits of each 12-bit group, as the UTF-16 units that a QString stores.
struct DigitPairs
{
    DigitPairs()
    {
        for (uint i = 0; i < 4096; ++i) {
            pairs[i][0] = ushort(kBase64Digits[i >> 6]);
            pairs[i][1] = ushort(kBase64Digits[i & 0x3f]);
        }
    }
    ushort pairs[4096][2];
};
} // namespace

QString toBase64Text(const char *data, int size)
{
    static const DigitPairs table;
    // Past this the text would not fit in a QString; QByteArray::toBase64() cannot do it either.
    if (size < 0 || size > kLargestBase64Input) {
        qWarning() << "Value too large for a record:" << size << "bytes";
        return QString();
    }
    const auto *in = reinterpret_cast<const uchar *>(data);
    QString text((size + 2) / 3 * 4, Qt::Uninitialized);
    auto *out = reinterpret_cast<ushort *>(text.data());
    int i = 0;
    for (; i + 2 < size; i += 3) {
        const uint chunk = (uint(in[i]) << 16) | (uint(in[i + 1]) << 8) | uint(in[i + 2]);
        std::memcpy(out, table.pairs[chunk >> 12], sizeof(table.pairs[0]));
        std::memcpy(out + 2, table.pairs[chunk & 0xfff], sizeof(table.pairs[0]));
        out += 4;
    }
    if (i < size) {
        const bool two = i + 1 < size;
        const uint chunk = (uint(in[i]) << 16) | (two ? uint(in[i + 1]) << 8 : 0u);
        out[0] = ushort(kBase64Digits[(chunk >> 18) & 0x3f]);
        out[1] = ushort(kBase64Digits[(chunk >> 12) & 0x3f]);
        out[2] = two ? ushort(kBase64Digits[(chunk >> 6) & 0x3f]) : ushort('=');
        out[3] = ushort('=');
    }
    return text;
}

QString streamToBase64Text(const std::function<void(QDataStream &)> &write)
{
    thread_local StreamSink shared;
    // A writer that itself encodes a value gets a sink of its own.
    std::unique_ptr<StreamSink> local;
    if (shared.busy)
        local = std::make_unique<StreamSink>();
    StreamSink &sink = local ? *local : shared;
    sink.busy = true;
    sink.clear();
    {
        QDataStream stream(&sink);
        write(stream);
    }
    const QString text = toBase64Text(sink.data(), sink.used());
    sink.busy = false;
    return text;
}

QByteArray fromBase64Text(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString pathToBase64(const QPainterPath &path)
{
    return valueToBase64(path);
}

bool base64ValueIsSound(const QString &text, bool (CheckedStreamReader::*check)())
{
    CheckedStreamReader reader(fromBase64Text(text));
    return (reader.*check)();
}

QPainterPath pathFromBase64(const QString &text)
{
    return checkedValueFromBase64<QPainterPath>(text, &CheckedStreamReader::skipPath);
}

QString pointListToBase64(const QList<QPointF> &points)
{
    return streamToBase64Text([&points](QDataStream &stream) {
        stream << qint32(points.size());
        for (const QPointF &point : points)
            stream << point;
    });
}

QList<QPointF> pointListFromBase64(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    qint32 count = -1;
    stream >> count;
    QList<QPointF> points;
    for (qint32 i = 0; i < count; ++i) {
        QPointF point(0, 0);
        stream >> point;
        // A damaged count must not keep the loop going over an exhausted stream.
        if (stream.status() != QDataStream::Ok)
            break;
        if (point.isNull())
            continue;
        if (!qIsFinite(point.x()) || !qIsFinite(point.y())
            || qAbs(point.x()) > CheckedStreamReader::kLargestCoordinate
            || qAbs(point.y()) > CheckedStreamReader::kLargestCoordinate)
            continue;
        points.append(point);
    }
    return points;
}

QString rectToBase64(const QRectF &rect)
{
    return streamToBase64Text(
            [&rect](QDataStream &stream) { stream << rect.topLeft() << rect.bottomRight(); });
}

QRectF rectFromBase64(const QString &text)
{
    const QByteArray bytes = fromBase64Text(text);
    CheckedStreamReader reader(bytes);
    if (!reader.skipRect())
        return QRectF();
    QDataStream stream(bytes);
    QPointF topLeft(0, 0);
    QPointF bottomRight(0, 0);
    stream >> topLeft >> bottomRight;
    return QRectF(topLeft, bottomRight);
}
