#include "chartdata.h"

#include "base/checkedstreamreader.h"
#include "base/datastreamcodec.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace {
constexpr int kHueTurn = 83;
// The fewest bytes one list element takes in the stream: a string's length, a double, and
// a colour's spec with its alpha, three components and padding.
constexpr qint64 kSmallestString = 4;
constexpr qint64 kDoubleSize = 8;
constexpr qint64 kColorSize = 11;
// Registered once so that string-based connections can carry the record.
[[maybe_unused]] const int kChartDataTypeId = qRegisterMetaType<ChartData>("ChartData");
} // namespace

QString ChartData::toBase64() const
{
    return valueToBase64(*this);
}

ChartData ChartData::fromBase64(const QString &text, bool *damaged)
{
    const QByteArray bytes = fromBase64Text(text);
    QDataStream stream(bytes);
    ChartData data;
    stream >> data;
    if (damaged)
        *damaged = stream.status() != QDataStream::Ok;
    return data;
}

QDataStream &operator<<(QDataStream &stream, const ChartData &data)
{
    stream << data.backgroundColor << data.opacity << data.title << data.labels << data.type
           << data.values << data.colors << data.pieBorder << data.flatPie;
    return stream;
}

namespace {
// The bytes the stream can still give, or as many as a count can name when it cannot tell.
qint64 bytesLeft(const QDataStream &stream)
{
    const QIODevice *device = stream.device();
    return device && !device->isSequential() ? device->bytesAvailable()
                                             : std::numeric_limits<qint64>::max();
}

// A colour whose spec or components no colour can have would reach Qt's colour code as an
// invalid enum or a half float that is not a number: it reads as an invalid colour.
void readColor(QDataStream &stream, QColor &color)
{
    color = QColor();
    QByteArray bytes(int(kColorSize), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), bytes.size()) != bytes.size()) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    if (!CheckedStreamReader(bytes).skipColor()) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QDataStream colorStream(bytes);
    colorStream.setVersion(stream.version());
    colorStream >> color;
}

void readElement(QDataStream &stream, QString &text)
{
    stream >> text;
}

void readElement(QDataStream &stream, double &value)
{
    stream >> value;
}

void readElement(QDataStream &stream, QColor &color)
{
    readColor(stream, color);
}

// Reads a list element by element: Qt's own container operators reserve room for the count
// the stream declares, so a damaged count would ask for gigabytes before any byte is read.
// A count that the bytes left cannot hold is damage; the elements that are there are kept.
template<typename Container>
void readList(QDataStream &stream, Container &list, qint64 smallestElement)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    const bool fits = count >= 0 && count <= bytesLeft(stream) / smallestElement;
    for (qint32 i = 0; i < count; ++i) {
        typename Container::value_type element;
        readElement(stream, element);
        if (stream.status() != QDataStream::Ok)
            return;
        list.append(element);
    }
    if (!fits)
        stream.setStatus(QDataStream::ReadCorruptData);
}

// A number that is not finite would reach the painter's integer conversions: it reads as a
// field that failed to read, and the record counts as damaged.
double finiteOrZero(double value, bool *damaged)
{
    if (std::isfinite(value))
        return value;
    *damaged = true;
    return 0.0;
}
} // namespace

QDataStream &operator>>(QDataStream &stream, ChartData &data)
{
    // Each field is read into a fresh value, so a short stream leaves the stream's own
    // empty values rather than the defaults.
    QColor background;
    double opacity = 0.0;
    QString title;
    QStringList labels;
    qint32 type = 0;
    QList<double> values;
    QVector<QColor> colors;
    bool pieBorder = false;
    bool flatPie = false;
    readColor(stream, background);
    stream >> opacity >> title;
    readList(stream, labels, kSmallestString);
    stream >> type;
    readList(stream, values, kDoubleSize);
    readList(stream, colors, kColorSize);
    stream >> pieBorder >> flatPie;

    bool notFinite = false;
    opacity = finiteOrZero(opacity, &notFinite);
    for (double &value : values)
        value = finiteOrZero(value, &notFinite);
    if (notFinite)
        stream.setStatus(QDataStream::ReadCorruptData);

    data.backgroundColor = background;
    data.opacity = opacity;
    data.title = title;
    data.labels = labels;
    data.type = type;
    data.values = values;
    data.colors = colors;
    data.pieBorder = pieBorder;
    data.flatPie = flatPie;
    data.axisTitles.clear();
    return stream;
}

QColor chartSeriesColor()
{
    return QColor(232, 0, 0, 255);
}

QColor nextChartColor(const QColor &color)
{
    if (!color.isValid())
        return chartSeriesColor();
    const int hue = color.hsvHue();
    const int turned = hue < 0 ? kHueTurn - 1 : (hue + kHueTurn) % 360;
    QRandomGenerator *random = QRandomGenerator::global();
    const int saturation = 255 - int(random->generate() % 128);
    const int value = 255 - int(random->generate() % 32);
    return QColor::fromHsv(turned, saturation, value, 255);
}
