#ifndef FLIPCHARTFIXTURE_H
#define FLIPCHARTFIXTURE_H

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QPointF>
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
    // The page's objects and what attaches to them: element files, their linked records and
    // any pictures or media files, all in the page's container.
    QList<Entry> objects = {};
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
    entries.append(page.objects);
    return container(entries);
}

// A whole flipchart: the document record, the page list and one container per page.
inline QByteArray flipchart(const QList<FixturePage> &pages,
                            const QList<Record> &documentRecords = {})
{
    QList<Entry> entries;
    QList<Record> document = {pP(0x10001, Bytes().i32(3).data())};
    document.append(documentRecords);
    entries.append({QStringLiteral("100.io"), objectFile(1, document)});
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

// Where a page object lies: its place in the drawing order, its position and its size (at
// scale 1). A layer is written before any fill style, which shares its tag.
inline QList<Record> placed(double x, double y, double width, double height, qint32 layer = 0,
                            double order = 0)
{
    return {pP(0x10012, Bytes().i8(0).data()),
            pP(0x20008, Bytes().i32(layer).data()),
            pP(0x60009, Bytes().f64(order).data()),
            pP(0x1A0002, Bytes().f64(0).f64(0).data()),
            pP(0x1A0002, Bytes().f64(x).f64(y).data()),
            pP(0x1A0004, Bytes().f64(1).f64(1).data()),
            pP(0x7F0007, padded(2, Bytes().f64(0).f64(0).f64(width).f64(height).data()))};
}

// An object's own file, "number.io", pointing at its linked record when child is not 0.
inline Entry element(qint32 number, qint16 kind, QList<Record> records, qint32 child = 0)
{
    if (child != 0)
        records.prepend(pP(0x30002, Bytes().i32(child).data()));
    return {QString::number(number) + QStringLiteral(".io"), objectFile(kind, records)};
}

// The record an object links to, "number.ir"; its kind is none the page builder reads.
inline Entry linked(qint32 number, const QList<Record> &records)
{
    return {QString::number(number) + QStringLiteral(".ir"), objectFile(40, records)};
}

// A text's content: its XHTML and its laid-out segments at their positions.
inline Entry textContent(qint32 number, const QString &xhtml,
                         const QList<QPair<QString, QPointF>> &segments)
{
    QList<Record> records;
    for (const auto &segment : segments)
        records.append(pP(0xA0006, padded(2, Bytes().str(segment.first).data())));
    for (const auto &segment : segments)
        records.append(
                pP(0x1A0003, Bytes().f64(segment.second.x()).f64(segment.second.y()).data()));
    records.append(pP(0xA0005, padded(2, Bytes().str(xhtml).data())));
    return linked(number, records);
}

// A shape's or line's outline: outline kind 1 with its points.
inline Entry outline(qint32 number, const QVector<QPointF> &points)
{
    Bytes value;
    value.i16(1).i32(points.size()).i32(0);
    for (const QPointF &point : points)
        value.f64(point.x()).f64(point.y());
    return linked(number, {pP(0x7F0004, value.data())});
}

// The stroke of a shape or line: width, Qt pen style, colour and the decorations of its ends.
inline QList<Record> stroke(int width, int penStyle, QVector<int> colour, int startCap = 0,
                            int endCap = 0)
{
    return {pP(0x30003, Bytes().i8(0).data()),
            pP(0x30003, Bytes().i8(qint8(width)).data()),
            pP(0x20004, Bytes().i16(0).data()),
            pP(0x20004, Bytes().i16(0).data()),
            pP(0x20004, Bytes().i16(qint16(penStyle)).data()),
            pP(0x430007, Bytes().rgba(0, 0, 0, 0).data()),
            pP(0x430007, Bytes().rgba(colour[0], colour[1], colour[2], colour[3]).data()),
            pP(0x2003D, Bytes().i32(startCap).data()),
            pP(0x2003E, Bytes().i32(endCap).data())};
}

// An action's own record: its kind's type and value, and the object it belongs to.
inline Entry action(qint32 number, qint16 kind, qint32 actionType, qint32 value, qint32 target)
{
    return element(number, kind,
                   {pP(0x7F0002, Bytes().i16(0).i32(0).i32(target).i16(0).data()),
                    pP(0x20003, Bytes().i32(actionType).data()),
                    pP(0x20004, Bytes().i32(value).data())});
}

// A medium of an object: the element naming the object, and the linked record with the
// medium's file name and type.
inline QList<Entry> media(qint32 number, qint32 target, const QString &fileName,
                          const QString &mimeType)
{
    return {element(number, 26, {pP(0x7F0004, Bytes().i16(0).i32(0).i32(target).i16(0).data())},
                    number + 1),
            linked(number + 1, {pP(0xA0003, padded(2, Bytes().str(fileName).data())),
                                pP(0xA0004, padded(2, Bytes().str(mimeType).data()))})};
}

// The document's table of picture names: resource number to file name.
inline Record resourceNames(const QList<QPair<qint32, QString>> &names)
{
    Bytes value;
    value.i16(0).i32(names.size());
    for (const auto &name : names)
        value.i32(name.first)
                .i16(0)
                .str(QString())
                .i16(0)
                .str(name.second)
                .i16(0)
                .str(QString())
                .i32(0);
    return pP(0x7F0006, value.data());
}

} // namespace FlipchartFixture

#endif // FLIPCHARTFIXTURE_H
