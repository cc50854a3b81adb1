#ifndef TRANSFORMPARTS_H
#define TRANSFORMPARTS_H

#include <QRectF>
#include <QTransform>

// A transform split into the parts that the SVG codec writes and tables lay out with.
struct TransformParts
{
    double dx = 0.0;
    double dy = 0.0;
    // Length of the mapped unit vector; negative when the transform mirrors on that axis.
    double scaleX = 1.0;
    double scaleY = 1.0;
    // Degrees, as Qt measures line angles (counter-clockwise with y pointing down).
    double angle = 0.0;
    // Centre of the object's rectangle after the transform.
    double centerX = 0.0;
    double centerY = 0.0;
};

// Splits the transform of an object whose own bounds are rect.
TransformParts decomposeTransform(const QTransform &transform, const QRectF &rect);

#endif // TRANSFORMPARTS_H
