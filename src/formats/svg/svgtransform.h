#ifndef SVGTRANSFORM_H
#define SVGTRANSFORM_H

#include <QRectF>
#include <QString>
#include <QTransform>

// The transform followed by the rotation that undoes its own, about the centre of rect as the
// transform places it: translation and scale remain.
QTransform withoutRotation(const QTransform &transform, const QRectF &rect);

// An SVG transform list ("translate(5,5)rotate(30,10,10)") as one transform; functions of
// other names, and functions given too few numbers to mean anything, add nothing.
QTransform transformFromSvgText(const QString &text);

#endif // SVGTRANSFORM_H
