#ifndef DATASTREAMCODEC_H
#define DATASTREAMCODEC_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

// Qt values as the Base64 text of a data stream, the form in which records carry them.
// Streams keep their default version, so the bytes are those of the Qt 5 release in use.
// Text that does not decode gives the empty value of its kind.

// The Base64-decoded bytes of the text's Latin-1 form.
QByteArray fromBase64Text(const QString &text);

QString pathToBase64(const QPainterPath &path);
QPainterPath pathFromBase64(const QString &text);

// A 32-bit count, then the points. Reading skips points at exactly (0, 0): they are what
// a short stream leaves behind.
QString pointListToBase64(const QList<QPointF> &points);
QList<QPointF> pointListFromBase64(const QString &text);

// The top-left corner, then the bottom-right corner.
QString rectToBase64(const QRectF &rect);
QRectF rectFromBase64(const QString &text);

// Painter paths travel through signals (image slices) and variants; declared here, at the
// lowest layer that handles them, so every user sees the same declaration.
Q_DECLARE_METATYPE(QPainterPath)

#endif // DATASTREAMCODEC_H
