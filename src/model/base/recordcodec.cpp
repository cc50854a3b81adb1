/*
 * Turns colours, pens, brushes, transforms and property records into Base64 text and back. The
 * public functions just fix the type for one pair of templates, so a change to encode() or
 * decode() affects all five.
 */
#include "recordcodec.h"

#include "base/datastreamcodec.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace {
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
    // Text that decodes to too few bytes gives a default value, for a colour an invalid QColor;
    // callers get no other sign of the failure.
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
    return decode<QColor>(text);
}

QString penToBase64(const QPen &pen)
{
    return encode(pen);
}

QPen penFromBase64(const QString &text)
{
    return decode<QPen>(text);
}

QString brushToBase64(const QBrush &brush)
{
    return encode(brush);
}

QBrush brushFromBase64(const QString &text)
{
    return decode<QBrush>(text);
}

QString transformToBase64(const QTransform &transform)
{
    return encode(transform);
}

QTransform transformFromBase64(const QString &text)
{
    return decode<QTransform>(text);
}

QString propertiesToBase64(const BProperties &properties)
{
    return encode(properties);
}

BProperties propertiesFromBase64(const QString &text)
{
    return decode<BProperties>(text);
}
