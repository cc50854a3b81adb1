#ifndef FLIPCHARTFIXTURE_H
#define FLIPCHARTFIXTURE_H

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QString>
#include <QVector>

// Writes synthetic flipcharts the way the format lays them out: a container of qCompress'd
// entries behind the 0x00 0x01 marker, " Bamboo " object files of "pP", "mP" and "pC" records
// and "# culm #" page lists. Each test builds just the records it needs.
namespace FlipchartFixture {

// Little-endian values in the flipchart's stream format.
class Bytes
{
public:
    Bytes()
        : m_stream(&m_data, QIODevice::WriteOnly)
    {
        m_stream.setByteOrder(QDataStream::LittleEndian);
        m_stream.setVersion(QDataStream::Qt_5_0);
    }
    Bytes &i8(qint8 v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &i16(qint16 v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &i32(qint32 v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &i64(qint64 v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &f64(double v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &str(const QString &v)
    {
        m_stream << v;
        return *this;
    }
    Bytes &raw(const QByteArray &v)
    {
        m_stream.writeRawData(v.constData(), v.size());
        return *this;
    }
    Bytes &rgba(int r, int g, int b, int a)
    {
        return i8(qint8(r)).i8(qint8(g)).i8(qint8(b)).i8(qint8(a));
    }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
    QDataStream m_stream;
};

// One tagged record of an object file: its marker, its tag and the value bytes after the tag.
struct Record
{
    QByteArray marker;
    qint32 tag;
    QByteArray value;
};

inline Record pP(qint32 tag, const QByteArray &value = QByteArray())
{
    return {QByteArrayLiteral("pP"), tag, value};
}
inline Record mP(qint32 tag, const QByteArray &value = QByteArray())
{
    return {QByteArrayLiteral("mP"), tag, value};
}
inline Record pC(qint32 tag, const QByteArray &value = QByteArray())
{
    return {QByteArrayLiteral("pC"), tag, value};
}

// A value that a single read takes at offset 6 or 8: padding after the tag, then the value.
inline QByteArray padded(int padding, const QByteArray &value)
{
    return QByteArray(padding, '\x01') + value;
}

// " Bamboo ", four bytes, 'O' with the kind, then the records and the closing "ro".
inline QByteArray objectFile(qint16 kind, const QList<Record> &records)
{
    Bytes out;
    out.raw(QByteArrayLiteral(" Bamboo ")).i32(1).raw("O").i16(kind).i32(0);
    for (const Record &record : records)
        out.raw(record.marker).i32(record.tag).raw(record.value);
    out.raw(QByteArrayLiteral("ro"));
    return out.data();
}

// "# culm #", four bytes, the first 'N' item of the list itself, then one per page.
inline QByteArray pageList(const QList<qint32> &pages)
{
    Bytes out;
    out.raw(QByteArrayLiteral("# culm #")).i32(1).raw("N").i32(101);
    for (qint32 page : pages)
        out.raw("N").i32(page);
    return out.data();
}

struct Entry
{
    QString name;
    QByteArray data;
    // When not empty, written as the payload instead of qCompress(data).
    QByteArray payload = QByteArray();
};

inline QByteArray container(const QList<Entry> &entries)
{
    Bytes out;
    out.raw(QByteArray(28, 'H'));
    for (const Entry &entry : entries) {
        QByteArray payload = entry.payload.isEmpty() ? qCompress(entry.data) : entry.payload;
        // The reader takes a marker with less than 16 bytes behind it for a false find; bytes
        // after the end of the zlib stream are not read.
        if (payload.size() < 16)
            payload.append(QByteArray(16 - payload.size(), '\0'));
        out.str(entry.name).str(QString()).str(QString()).str(QString()).i32(0);
        out.raw(QByteArray("\x00\x01", 2)).i64(payload.size()).raw(payload);
    }
    return out.data();
}

inline bool write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A page's own records: its size, whether the grid shows, a background of a colour or a
// gradient and, when given, a grid and its designer.
struct FixturePage
{
    qint32 number;
    double width = 1024;
    double height = 768;
    int fillStyle = 1;
    int direction = 0;
    QVector<int> colour = {200, 10, 20, 255};
    QVector<int> endColour = {10, 20, 200, 255};
    bool grid = false;
    qint8 onTop = 0;
    qint32 pattern = 3;
    qint32 angleMode = 0;
    double spacing = 100;
    double scale = 1;
};

inline QByteArray pageContainer(const FixturePage &page)
{
    const qint32 base = page.number * 10;
    QList<Entry> entries;
    entries.append({QString::number(base + 1) + QStringLiteral(".io"),
                    objectFile(2, {pP(0x160006, Bytes().f64(page.width).f64(page.height).data()),
                                   pP(0x10011, Bytes().i8(page.grid ? 1 : 0).data())})});
    entries.append({QString::number(base + 2) + QStringLiteral(".io"),
                    objectFile(29, {pP(0x20008, Bytes().i32(page.fillStyle).data()),
                                    pP(0x2000E, Bytes().i32(page.direction).data()),
                                    pP(0x430009, Bytes().rgba(page.colour[0], page.colour[1],
                                                              page.colour[2], page.colour[3])
                                                         .data()),
                                    pP(0x43000D, Bytes().rgba(page.endColour[0], page.endColour[1],
                                                              page.endColour[2], page.endColour[3])
                                                         .data())})});
    if (page.grid) {
        entries.append({QString::number(base + 3) + QStringLiteral(".io"),
                        objectFile(13, {pP(0x10011, Bytes().i8(page.onTop).data()),
                                        pP(0x6000E, Bytes().f64(page.scale).data())})});
        entries.append({QString::number(base + 4) + QStringLiteral(".io"),
                        objectFile(14, {pP(0x20002, Bytes().i32(page.pattern).data()),
                                        pP(0x20003, Bytes().i32(page.angleMode).data()),
                                        pP(0x1000B, Bytes().i8(1).data()),
                                        pP(0x1000C, Bytes().i8(1).data()),
                                        pP(0x60007, Bytes().f64(page.spacing).data()),
                                        pP(0x60008, Bytes().f64(page.spacing).data()),
                                        pP(0x430004, Bytes().rgba(30, 40, 60, 255).data())})});
    }
    return container(entries);
}

// A whole flipchart: the document record, the page list and one container per page.
inline QByteArray flipchart(const QList<FixturePage> &pages)
{
    QList<Entry> entries;
    entries.append({QStringLiteral("100.io"), objectFile(1, {pP(0x10001, Bytes().i32(3).data())})});
    QList<qint32> numbers;
    for (const FixturePage &page : pages)
        numbers.append(page.number);
    entries.append({QStringLiteral("101.in"), pageList(numbers)});
    for (const FixturePage &page : pages)
        entries.append(
                {QString::number(page.number) + QStringLiteral(".fpg"), pageContainer(page)});
    return container(entries);
}

// Pages numbered 1, 2, 3 … with the default records.
inline QByteArray pages(int count)
{
    QList<FixturePage> fixturePages;
    for (int i = 1; i <= count; ++i)
        fixturePages.append(FixturePage{i});
    return flipchart(fixturePages);
}

} // namespace FlipchartFixture

#endif // FLIPCHARTFIXTURE_H
