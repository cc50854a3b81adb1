#ifndef PROMETHEANIMPORT_ITEM_H
#define PROMETHEANIMPORT_ITEM_H

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QList>
#include <QString>

#include <memory>

class FlipchartRecord;
class QIODevice;

namespace PrometheanImport {

struct MediaRecord;
struct ActionRecord;
class RecordDevice;

// Every flipchart colour: red, green, blue and alpha bytes; opaque white until read.
struct Colour
{
    quint8 red = 0xFF;
    quint8 green = 0xFF;
    quint8 blue = 0xFF;
    quint8 alpha = 0xFF;
    QColor toColor() const { return QColor(red, green, blue, alpha); }
};

// The record an item was read from: it gives the item its number, kind and field table.
class Element
{
public:
    explicit Element(const FlipchartRecord *record)
        : record(record)
    {
    }
    qint16 kind() const;
    quint32 number() const;

    const FlipchartRecord *record;
};

// The base of the page objects of a flipchart: reads the properties every object has from its
// record file, through the positions the record's field table gives, and makes its brush.
class Item : public Element
{
public:
    explicit Item(const FlipchartRecord *record);
    virtual ~Item();

    static bool isDrawableKind(qint16 kind);
    static void setRawFolder(const QString &folder);
    static QString rawFolder();

    // Opens the record's file: from the contents the import holds, else from the raw folder.
    static bool openRecordFile(const FlipchartRecord *record, RecordDevice &file,
                               QDataStream &stream);
    // Up to count values after each entry of the tag, all entries in table order.
    static void readBytes(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                          qint32 tag, QList<qint8> &values, int count, int extra = 0);
    static void readInts(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                         qint32 tag, QList<qint32> &values, int count, int extra = 0);
    static void readShorts(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                           qint32 tag, QList<qint16> &values, int count, int extra = 0);
    static void readDoubles(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                            qint32 tag, QList<double> &values, int count, int extra = 0);
    // Places the file at the first entry of the tag plus offset for a single value.
    static bool seekField(const FlipchartRecord *record, qint32 tag, QIODevice &file, int offset);
    // One value at the first entry of the tag; the value is left as it is when absent or cut.
    template<typename T>
    static bool readSingle(const FlipchartRecord *record, qint32 tag, QIODevice &file,
                           QDataStream &stream, T &value, int offset = 4)
    {
        if (!seekField(record, tag, file, offset))
            return false;
        stream.resetStatus();
        T read{};
        stream >> read;
        if (stream.status() != QDataStream::Ok)
            return false;
        value = read;
        return true;
    }
    // A name a record gives for a file of the import: only its last part, so that it always
    // names a file directly inside the raw folder; empty for "." and "..".
    static QString plainFileName(const QString &name);

    QBrush brush() const;

    float width = 0;
    float height = 0;
    float scaleX = 0;
    float scaleY = 0;
    float y = 0;
    float x = 0;
    bool flag10006 = false;
    float rotation = 0;
    bool flag10005 = false;
    QString name;
    qint32 linkId = 0;
    QString link = QStringLiteral("");
    Colour fillColour;
    Colour gradientEndColour;
    Colour backgroundColour;
    bool backgroundFilled = true;
    qint32 gradientDirection = 0;
    qint32 fillStyle = 0;
    std::shared_ptr<MediaRecord> media;
    std::shared_ptr<ActionRecord> action;
    qint32 actionId = 0;
    qint16 actionAux = 0;

private:
    void readDrawable(QIODevice &file, QDataStream &stream);
    void readPageLevel(QIODevice &file, QDataStream &stream);
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_ITEM_H
