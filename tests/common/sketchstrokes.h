#ifndef SKETCHSTROKES_H
#define SKETCHSTROKES_H

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cmath>

// Sketch strokes as a hand draws them on the board: points along an outline with a small
// repeatable shake.
namespace SketchStrokes {

// Around the rectangle once, clockwise from its top-left corner.
inline QList<QPointF> roughRectangle(const QRectF &rect, double shake = 3.0, int samples = 80)
{
    QPainterPath outline(rect.topLeft());
    outline.lineTo(rect.topRight());
    outline.lineTo(rect.bottomRight());
    outline.lineTo(rect.bottomLeft());
    outline.closeSubpath();
    QList<QPointF> points;
    for (int i = 0; i <= samples; ++i) {
        const QPointF offset(((i * 7) % 5 - 2) * shake / 2, ((i * 3) % 5 - 2) * shake / 2);
        points.append(outline.pointAtPercent(double(i) / samples) + offset);
    }
    return points;
}

// Around the ellipse inside the rectangle once, clockwise from its right end.
inline QList<QPointF> roughEllipse(const QRectF &rect, int samples = 72)
{
    QList<QPointF> points;
    for (int i = 0; i <= samples; ++i) {
        const double a = 2 * M_PI * i / samples;
        const double shake = ((i * 7) % 5 - 2) * 0.6;
        points.append(rect.center()
                      + QPointF((rect.width() / 2 + shake) * std::cos(a),
                                (rect.height() / 2 + shake) * std::sin(a)));
    }
    return points;
}

// Around the regular polygon of the given corners inscribed in the circle, once.
inline QList<QPointF> roughPolygon(const QPointF &centre, double radius, int corners,
                                   int samples = 72)
{
    QPainterPath outline;
    for (int i = 0; i <= corners; ++i) {
        const double a = 2 * M_PI * i / corners - M_PI / 2;
        const QPointF corner = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        if (i == 0)
            outline.moveTo(corner);
        else
            outline.lineTo(corner);
    }
    QList<QPointF> points;
    for (int i = 0; i <= samples; ++i)
        points.append(outline.pointAtPercent(double(i) / samples));
    return points;
}

// A straight stroke in steps, so that the pointer moves along it.
inline QList<QPointF> straightLine(const QPointF &from, const QPointF &to, int steps = 12)
{
    QList<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points.append(from + (to - from) * (double(i) / steps));
    return points;
}

inline QPainterPath pathOf(const QList<QPointF> &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

} // namespace SketchStrokes

#endif // SKETCHSTROKES_H
