#ifndef DATASTREAMCODEC_H
#define DATASTREAMCODEC_H

#include "checkedstreamreader.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

// Qt values as the Base64 text of a data stream, the form in which records carry them.
// Streams keep their default version, so the bytes are those of the Qt 5 release in use.
// Text that does not decode gives the empty value of its kind.

// The Base64-decoded bytes of the text's Latin-1 form.
QByteArray fromBase64Text(const QString &text);

// The standard padded Base64 text of the bytes, as QByteArray::toBase64() gives it.
QString toBase64Text(const char *data, int size);

// Runs write over a fresh default-version data stream and gives the Base64 text of what it
// wrote. Records are built for every object on each save, so this skips the growing buffer
// and the byte-array round trip that a QBuffer-backed stream would cost.
QString streamToBase64Text(const std::function<void(QDataStream &)> &write);

template<typename T>
QString valueToBase64(const T &value)
{
    return streamToBase64Text([&value](QDataStream &stream) { stream << value; });
}

// Whether the text's bytes hold one sound value of the kind check walks (see
// CheckedStreamReader); empty text holds none.
bool base64ValueIsSound(const QString &text, bool (CheckedStreamReader::*check)());

// The value read from the text when check finds its bytes sound; otherwise the empty value.
// Qt's own stream operators see only bytes that passed the check.
template<typename T>
T checkedValueFromBase64(const QString &text, bool (CheckedStreamReader::*check)())
{
    const QByteArray bytes = fromBase64Text(text);
    CheckedStreamReader reader(bytes);
    if (!(reader.*check)())
        return T();
    QDataStream stream(bytes);
    T value;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return T();
    return value;
}

QString pathToBase64(const QPainterPath &path);
QPainterPath pathFromBase64(const QString &text);

// A 32-bit count, then the points. Reading skips points at exactly (0, 0): they are what
// a short stream leaves behind; points that are not finite or lie beyond any page are
// skipped too.
QString pointListToBase64(const QList<QPointF> &points);
QList<QPointF> pointListFromBase64(const QString &text);

// The top-left corner, then the bottom-right corner; damaged corners give the empty rectangle.
QString rectToBase64(const QRectF &rect);
QRectF rectFromBase64(const QString &text);

// Painter paths travel through signals (image slices) and variants; declared here, at the
// lowest layer that handles them, so every user sees the same declaration.
Q_DECLARE_METATYPE(QPainterPath)

#endif // DATASTREAMCODEC_H
