/*
 * Maps the two unit axes, takes the scales from their new lengths and the rotation from how far
 * they turned, and maps the rectangle to find its centre.
 */
#include "transformparts.h"

#include <QLineF>

namespace {
// Angles closer than this are the same direction; farther apart, one axis is mirrored.
constexpr double kMirrorTolerance = 0.1;
} // namespace

TransformParts decomposeTransform(const QTransform &transform, const QRectF &rect)
{
    const QLineF unitX(0.0, 0.0, 1.0, 0.0);
    const QLineF unitY(0.0, 0.0, 0.0, 1.0);
    const QLineF mappedX = transform.map(unitX);
    const QLineF mappedY = transform.map(unitY);

    TransformParts parts;
    parts.scaleX = mappedX.length();
    parts.scaleY = mappedY.length();

    const double a = unitX.angleTo(mappedX);
    const double b = unitY.angleTo(mappedY);
    parts.angle = a;
    // scale(-1, 1) gives a = 180 and b = 0, so the angle becomes 0 and scaleX -1; scale(1, -1)
    // gives a = 0 and b = 180, so only scaleY turns negative.
    if (a - b > kMirrorTolerance) {
        parts.angle = a - 180.0;
        parts.scaleX = -parts.scaleX;
    } else if (a - b < -kMirrorTolerance) {
        parts.scaleY = -parts.scaleY;
    }

    parts.dx = transform.dx();
    parts.dy = transform.dy();

    const QRectF mapped = transform.mapRect(rect);
    parts.centerX = mapped.left() + mapped.width() / 2.0;
    parts.centerY = mapped.top() + mapped.height() / 2.0;
    return parts;
}
