#include "recordcodec.h"

#include "base/datastreamcodec.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <utility>

namespace {
using Check = bool (CheckedStreamReader::*)();

// Record fields that hold a stream of one Qt value, by the key every object kind gives them.
const std::pair<QString, Check> kCheckedFields[] = {
        {QStringLiteral("pen"), &CheckedStreamReader::skipPen},
        {QStringLiteral("brush"), &CheckedStreamReader::skipBrush},
        {QStringLiteral("transform"), &CheckedStreamReader::skipTransform},
        {QStringLiteral("path"), &CheckedStreamReader::skipPath},
        {QStringLiteral("magicShape"), &CheckedStreamReader::skipPath},
        {QStringLiteral("texturedLine"), &CheckedStreamReader::skipPath},
        {QStringLiteral("shapePath"), &CheckedStreamReader::skipPath},
        {QStringLiteral("contentRect"), &CheckedStreamReader::skipRect},
        {QStringLiteral("shapeInitRect"), &CheckedStreamReader::skipRect},
        {QStringLiteral("pattern"), &CheckedStreamReader::skipImage},
};

template<typename T>
QString encode(const T &value)
{
    return valueToBase64(value);
}

// A stream that runs short leaves a half-read value, so only a clean read is kept.
template<typename T>
T decode(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    T value;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return T();
    return value;
}
} // namespace

QString colorToBase64(const QColor &color)
{
    return encode(color);
}

QColor colorFromBase64(const QString &text)
{
    return checkedValueFromBase64<QColor>(text, &CheckedStreamReader::skipColor);
}

QString penToBase64(const QPen &pen)
{
    return encode(pen);
}

QPen penFromBase64(const QString &text)
{
    // The cells of a table, the strokes of a page and the entries of an undo list mostly
    // share one pen: the last text read is remembered with its value.
    thread_local QString lastText;
    thread_local QPen lastPen;
    if (!text.isEmpty() && text == lastText)
        return lastPen;
    const QPen pen = checkedValueFromBase64<QPen>(text, &CheckedStreamReader::skipPen);
    // A picture is not kept: it would outlive the application at exit.
    const bool keep = pen.brush().style() != Qt::TexturePattern;
    lastText = keep ? text : QString();
    lastPen = keep ? pen : QPen();
    return pen;
}

QString brushToBase64(const QBrush &brush)
{
    return encode(brush);
}

QBrush brushFromBase64(const QString &text)
{
    // As with pens: many objects in a row share one brush.
    thread_local QString lastText;
    thread_local QBrush lastBrush;
    if (!text.isEmpty() && text == lastText)
        return lastBrush;
    const QBrush brush = checkedValueFromBase64<QBrush>(text, &CheckedStreamReader::skipBrush);
    const bool keep = brush.style() != Qt::TexturePattern;
    lastText = keep ? text : QString();
    lastBrush = keep ? brush : QBrush();
    return brush;
}

QString transformToBase64(const QTransform &transform)
{
    return encode(transform);
}

QTransform transformFromBase64(const QString &text)
{
    return checkedValueFromBase64<QTransform>(text, &CheckedStreamReader::skipTransform);
}

QString propertiesToBase64(const BProperties &properties)
{
    return encode(properties);
}

BProperties propertiesFromBase64(const QString &text)
{
    return decode<BProperties>(text);
}

QString damagedRecordField(const BProperties &record)
{
    for (const auto &field : kCheckedFields) {
        const auto it = record.constFind(field.first);
        // An empty value is a field left unset.
        if (it == record.constEnd() || it.value().isEmpty())
            continue;
        if (!base64ValueIsSound(it.value(), field.second))
            return field.first;
    }
    return QString();
}
