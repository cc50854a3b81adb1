/*
 * Turns painter paths, point lists and rectangles into Base64 text and back. A writer streams its
 * value into a byte array and passes that to a shared encoder; the matching reader decodes the
 * text and takes the parts out in the same order. Change the two together, or stored text no
 * longer reads back.
 */
#include "datastreamcodec.h"

#include <QDataStream>
#include <QIODevice>

namespace {
QString streamToBase64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}
} // namespace

QByteArray fromBase64Text(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString pathToBase64(const QPainterPath &path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << path;
    return streamToBase64(bytes);
}

QPainterPath pathFromBase64(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    QPainterPath path;
    stream >> path;
    if (stream.status() != QDataStream::Ok)
        return QPainterPath();
    return path;
}

QString pointListToBase64(const QList<QPointF> &points)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(points.size());
    for (const QPointF &point : points)
        stream << point;
    return streamToBase64(bytes);
}

QList<QPointF> pointListFromBase64(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    // Without a readable count the value is zero or negative, so the loop is skipped and the list
    // stays empty.
    qint32 count = -1;
    stream >> count;
    QList<QPointF> points;
    for (qint32 i = 0; i < count; ++i) {
        QPointF point(0, 0);
        stream >> point;
        // A damaged count must not keep the loop going over an exhausted stream.
        if (stream.status() != QDataStream::Ok)
            break;
        // The points (1,2), (0,0), (3,4) are written with a count of 3 but come back as two
        // points.
        if (!point.isNull())
            points.append(point);
    }
    return points;
}

QString rectToBase64(const QRectF &rect)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A rectangle at (10,20) sized 30 by 40 is written as (10,20) and (40,60).
    stream << rect.topLeft() << rect.bottomRight();
    return streamToBase64(bytes);
}

QRectF rectFromBase64(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    QPointF topLeft(0, 0);
    QPointF bottomRight(0, 0);
    stream >> topLeft >> bottomRight;
    return QRectF(topLeft, bottomRight);
}
