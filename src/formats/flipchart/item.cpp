/*
 * Reads the properties of page objects from their record files and makes a brush from them. The
 * Item constructor opens the file, picks the drawable or the page-level reading by the record's
 * kind, and reaches each value through the record's field table. Derived classes can open the file
 * again for fields of their own. The raw folder is shared by the whole process, so it has to be
 * set before items are built from records whose contents are not held.
 */
#include "item.h"

#include "base/documentitemslog.h"
#include "flipchartrecord.h"
#include "recorddevice.h"

#include <QDataStream>
#include <QDebug>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace PrometheanImport {

namespace {
constexpr qint32 kTagFillStyle = 0x00020008;
constexpr qint32 kTagGradientDirection = 0x0002000E;
constexpr qint32 kTagFillColour = 0x00430009;
constexpr qint32 kTagGradientEnd = 0x0043000D;
constexpr qint32 kTagPosition = 0x001A0002;
constexpr qint32 kTagScale = 0x001A0004;
constexpr qint32 kTagName = 0x000A0004;
constexpr qint32 kTagNaturalSize = 0x007F0007;
constexpr qint32 kTagFlag10006 = 0x00010006;
constexpr qint32 kTagFlag10005 = 0x00010005;
constexpr qint32 kTagRotation = 0x00060003;
constexpr qint32 kTagBackgroundColour = 0x0043000B;
constexpr qint32 kTagBackgroundFilled = 0x0002000A;
constexpr qint32 kTagAction = 0x00010002;
constexpr int kShapeKind = 7;
constexpr int kGradientFill = 25;

QString g_rawFolder = QStringLiteral(".");

// Gathers the values of all entries of a tag in one flat list, so with count 4 the second entry
// starts at index 4. The list is cleared first, so an absent tag shows as an empty list. The file
// must be the stream's device, because seeking goes through one and reading through the other.
template<typename T>
void readValues(const FlipchartRecord *record, QDataStream &stream, QIODevice &file, qint32 tag,
                QList<T> &values, int count, int extra)
{
    values.clear();
    if (!record)
        return;
    const auto range = record->fields.equal_range(tag);
    for (auto it = range.first; it != range.second; ++it) {
        const qint64 at = it->second < 0 ? -it->second : it->second;
        // The table holds the offset of the tag, whose 4 bytes are skipped: a tag at 32, also when
        // stored as -32, has its value read from 36.
        if (!file.seek(at + 4 + extra))
            continue;
        // Without the reset, one cut entry would make all later entries look cut too.
        stream.resetStatus();
        for (int i = 0; i < count && !stream.atEnd(); ++i) {
            T value;
            stream >> value;
            if (stream.status() != QDataStream::Ok)
                break;
            values.append(value);
        }
    }
}

// The list must hold four bytes from first on; callers check its size. The cast brings a signed -1
// back to 255.
Colour colourFrom(const QList<qint8> &bytes, int first)
{
    Colour colour;
    colour.red = quint8(bytes.at(first));
    colour.green = quint8(bytes.at(first + 1));
    colour.blue = quint8(bytes.at(first + 2));
    colour.alpha = quint8(bytes.at(first + 3));
    return colour;
}

// A double from the file as a float: what does not fit is no value at all.
float toFloat(double value)
{
    // The limit lies a little below the largest float, about 3.4e38; converting a value beyond the
    // float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e38)
        return 0.0f;
    return float(value);
}
} // namespace

qint16 Element::kind() const
{
    return record ? record->kind : 0;
}

quint32 Element::number() const
{
    return record ? record->number : 0;
}

Item::Item(const FlipchartRecord *record)
    : Element(record)
{
    RecordDevice file;
    QDataStream stream;
    if (!openRecordFile(record, file, stream))
        return;
    // The two readings share several tags but take different entries of them, so the kind decides
    // which values the object gets.
    if (isDrawableKind(kind()))
        readDrawable(file, stream);
    else
        readPageLevel(file, stream);
}

Item::~Item() = default;

bool Item::isDrawableKind(qint16 kind)
{
    return kind == 3 || kind == 7 || kind == 9 || kind == 11;
}

void Item::setRawFolder(const QString &folder)
{
    g_rawFolder = folder;
}

QString Item::rawFolder()
{
    return g_rawFolder;
}

// On failure the stream is left without a device, so callers must stop reading when this returns
// false.
bool Item::openRecordFile(const FlipchartRecord *record, RecordDevice &file, QDataStream &stream)
{
    if (!record)
        return false;
    const QString path = g_rawFolder + QLatin1Char('/') + QString::number(record->number)
                         + QLatin1Char('.') + record->extension;
    // A slash in the ending would make the path point into some other folder than the raw one.
    if (record->extension.contains(QLatin1Char('/')) || !file.openRecord(path, record->contents)) {
        qCDebug(documentItemsLog).noquote() << "Cannot access io/ir files: " + path;
        return false;
    }
    stream.setDevice(&file);
    // The byte order and version fix how numbers and strings are decoded; they must be set before
    // the first read.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setVersion(QDataStream::Qt_5_0);
    return true;
}

void Item::readBytes(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                     qint32 tag, QList<qint8> &values, int count, int extra)
{
    readValues(record, stream, file, tag, values, count, extra);
}

void Item::readInts(const FlipchartRecord *record, QDataStream &stream, QIODevice &file, qint32 tag,
                    QList<qint32> &values, int count, int extra)
{
    readValues(record, stream, file, tag, values, count, extra);
}

void Item::readShorts(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                      qint32 tag, QList<qint16> &values, int count, int extra)
{
    readValues(record, stream, file, tag, values, count, extra);
}

QString Item::plainFileName(const QString &name)
{
    // Both kinds of separator count, whatever the platform: "C:\pics\a.png" gives "a.png". Without
    // a separator cut is -1 and the whole name stays; a name that ends in one gives an empty
    // string.
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString plain = name.mid(cut + 1);
    if (plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QString();
    return plain;
}

void Item::readDoubles(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                       qint32 tag, QList<double> &values, int count, int extra)
{
    readValues(record, stream, file, tag, values, count, extra);
}

// Returns false for a null record or an absent tag and then does not move the file. The stream's
// status is not touched, so callers reset it themselves.
bool Item::seekField(const FlipchartRecord *record, qint32 tag, QIODevice &file, int offset)
{
    if (!record)
        return false;
    const auto found = record->fields.find(tag);
    if (found == record->fields.end())
        return false;
    const qint64 at = found->second < 0 ? -found->second : found->second;
    return file.seek(at + offset);
}

void Item::readDrawable(QIODevice &file, QDataStream &stream)
{
    QList<qint32> ints;
    QList<qint8> bytes;
    QList<double> doubles;

    readInts(record, stream, file, kTagFillStyle, ints, 1);
    // The last entry wins here, while a page-level record uses its first.
    if (!ints.isEmpty())
        fillStyle = ints.last();
    else if (kind() == kShapeKind)
        qDebug().noquote() << "Shape:" << number() << " has no fill colour";
    readInts(record, stream, file, kTagGradientDirection, ints, 1);
    // With one value per entry, index 2 is the third entry; with fewer entries the direction stays
    // 0.
    if (ints.size() >= 3)
        gradientDirection = ints.at(2);
    readBytes(record, stream, file, kTagFillColour, bytes, 4);
    // Drawables take the second entry of a colour, bytes 4 to 7; a single entry leaves the colour
    // opaque white.
    if (bytes.size() >= 8)
        fillColour = colourFrom(bytes, 4);
    readBytes(record, stream, file, kTagGradientEnd, bytes, 4);
    if (bytes.size() >= 8)
        gradientEndColour = colourFrom(bytes, 4);
    readDoubles(record, stream, file, kTagPosition, doubles, 2);
    // Again the second entry counts: values 0 and 1 belong to the first pair, 2 and 3 to the
    // position used.
    if (doubles.size() >= 4) {
        x = toFloat(doubles.at(2));
        y = toFloat(doubles.at(3));
    }
    stream.resetStatus();
    if (seekField(record, kTagScale, file, 4)) {
        // The targets are floats, but at this stream version and its default precision eight bytes
        // are read for each. toFloat then turns an infinite or undefined result into 0.
        stream >> scaleX >> scaleY;
        scaleX = toFloat(scaleX);
        scaleY = toFloat(scaleY);
    }
    stream.resetStatus();
    if (seekField(record, kTagName, file, 6))
        stream >> name;
    // The natural size lives only in these locals; it is needed for the width and height below.
    double naturalWidth = 0;
    double naturalHeight = 0;
    stream.resetStatus();
    if (seekField(record, kTagNaturalSize, file, 6)) {
        // Together with the offset of 6 this places the two doubles 22 bytes after the start of
        // the tag.
        stream.skipRawData(16);
        stream >> naturalWidth >> naturalHeight;
        if (stream.status() != QDataStream::Ok)
            naturalWidth = naturalHeight = 0;
    }
    // A scale of 0.5 and a natural width of 640 give 320. The scale must be read before this;
    // without a scale or a natural size the result is 0.
    width = toFloat(double(scaleX) * naturalWidth);
    height = toFloat(double(scaleY) * naturalHeight);
    readBytes(record, stream, file, kTagFlag10006, bytes, 1);
    // Set from the second entry only, so a single entry counts as false.
    flag10006 = bytes.size() >= 2 && bytes.at(1) != 0;
    stream.resetStatus();
    if (seekField(record, kTagFlag10005, file, 4)) {
        qint8 flag = 0;
        stream >> flag;
        flag10005 = flag != 0;
    }
    stream.resetStatus();
    if (seekField(record, kTagRotation, file, 4)) {
        double degrees = 0;
        stream >> degrees;
        rotation = toFloat(degrees);
    }
    readBytes(record, stream, file, kTagBackgroundColour, bytes, 4);
    if (bytes.size() >= 8)
        backgroundColour = colourFrom(bytes, 4);
    readBytes(record, stream, file, kTagBackgroundFilled, bytes, 1);
    // Without a second entry the default, true, is kept.
    if (bytes.size() >= 2)
        backgroundFilled = bytes.at(1) != 0;
    stream.resetStatus();
    // A 32-bit id followed by a 16-bit value, starting 8 bytes after the start of the tag.
    if (seekField(record, kTagAction, file, 8))
        stream >> actionId >> actionAux;
}

// Takes the first entry of each tag, unlike readDrawable, and reads only the fill: position, size
// and name keep their defaults.
void Item::readPageLevel(QIODevice &file, QDataStream &stream)
{
    QList<qint32> ints;
    QList<qint8> bytes;
    readInts(record, stream, file, kTagFillStyle, ints, 1);
    if (!ints.isEmpty())
        fillStyle = ints.first();
    readInts(record, stream, file, kTagGradientDirection, ints, 1);
    if (!ints.isEmpty())
        gradientDirection = ints.first();
    readBytes(record, stream, file, kTagFillColour, bytes, 4);
    if (bytes.size() >= 4)
        fillColour = colourFrom(bytes, 0);
    readBytes(record, stream, file, kTagGradientEnd, bytes, 4);
    if (bytes.size() >= 4)
        gradientEndColour = colourFrom(bytes, 0);
}

// Gradients are laid out in the item's own coordinates, from 0, 0 to width, height, so the size
// has to be known before the brush is made.
QBrush Item::brush() const
{
    if (fillStyle == 0)
        return QBrush();
    const qreal w = width;
    const qreal h = height;
    // This has to come before the style range check below, which would turn 25 into a solid fill.
    if (fillStyle == kGradientFill) {
        const QColor from = fillColour.toColor();
        const QColor to = gradientEndColour.toColor();
        if (gradientDirection == 5) {
            // The radius follows the width alone: an item of 100 by 300 gets centre 50, 150 and
            // radius 50, and the end colour fills the rest.
            QRadialGradient radial(QPointF(w / 2, h / 2), w / 2);
            radial.setColorAt(0, from);
            radial.setColorAt(1, to);
            return QBrush(radial);
        }
        QLinearGradient linear;
        // In order: top to bottom, left to right, top left to bottom right, and top right to
        // bottom left.
        switch (gradientDirection) {
        case 1:
            linear = QLinearGradient(QPointF(w / 2, 0), QPointF(w / 2, h));
            break;
        case 2:
            linear = QLinearGradient(QPointF(0, h / 2), QPointF(w, h / 2));
            break;
        case 3:
            linear = QLinearGradient(QPointF(0, 0), QPointF(w, h));
            break;
        case 4:
            linear = QLinearGradient(QPointF(w, 0), QPointF(0, h));
            break;
        default:
            linear = QLinearGradient(QPointF(h, h), QPointF(h, h));
            break;
        }
        linear.setColorAt(0, from);
        linear.setColorAt(1, to);
        return QBrush(linear);
    }
    // Other values are Qt's own brush styles; one beyond them would be a texture brush without
    // a texture.
    const int style = (fillStyle >= 1 && fillStyle <= 14) ? fillStyle : 1;
    return QBrush(fillColour.toColor(), Qt::BrushStyle(style));
}

} // namespace PrometheanImport
