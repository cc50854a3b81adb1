#ifndef RECORDCODEC_H
#define RECORDCODEC_H

#include "bproperties.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>
#include <QTransform>

// Record text of the Qt value types that page objects keep: the Base64 text of a data
// stream holding the value. Text that does not decode, or whose counts, enum values or
// numbers no saved value holds, gives the default value of its kind.

QString colorToBase64(const QColor &color);
QColor colorFromBase64(const QString &text);

QString penToBase64(const QPen &pen);
QPen penFromBase64(const QString &text);

QString brushToBase64(const QBrush &brush);
QBrush brushFromBase64(const QString &text);

QString transformToBase64(const QTransform &transform);
QTransform transformFromBase64(const QString &text);

// A whole record: a 32-bit count, then that many key and value strings.
QString propertiesToBase64(const BProperties &properties);
BProperties propertiesFromBase64(const QString &text);

// The key of the first field of an object record (pen, brush, transform, paths, rectangles,
// pattern) whose value is damaged; empty when every such field is sound or unset.
QString damagedRecordField(const BProperties &record);

#endif // RECORDCODEC_H
