/*
 * Makes strokes on a BPath from lists of points and renders a scene to an image whose pixels a
 * test can inspect. draw() passes the points to segment(), which picks the path's method by object
 * type, while sendMouse() and release() reach the path as scene events. useParams() writes to the
 * shared ToolSelection, so its settings last until the parameters are set again.
 */
#ifndef STROKEFIXTURE_H
#define STROKEFIXTURE_H

#include "records/toolselection.h"
#include "model/bpath.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVector>

// Drives strokes the way the board controller does: the first call carries the press
// position, later calls the previous and the current pointer position.
namespace StrokeFixture {

inline void useParams(int width, const QColor &stroke, const QColor &fill = QColor(),
                      const QPixmap &texture = QPixmap(), bool cacheAllowed = true,
                      int penStyle = 0)
{
    // Starts from a fresh set, so values not listed here return to their defaults instead of
    // lingering from an earlier call.
    ToolSelection::ToolParams params;
    params.width = width;
    params.strokeColor = stroke;
    params.fillColor = fill;
    params.texture = texture;
    params.cacheAllowed = cacheAllowed;
    params.penStyle = penStyle;
    ToolSelection::instance()->setCurrentParams(params, false);
}

inline QPixmap solidPicture(const QColor &color, int side = 8)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

inline void segment(BPath *path, const QRectF &r, const QPointF &last, const QPointF &position)
{
    switch (path->objectType()) {
    case ToolSelection::T_PEN_HIGHTLIGHTER:
        path->addHighlighterSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_LASER:
        path->addLaserSegment(r, last, position);
        break;
    case ToolSelection::T_SELECTION:
    case ToolSelection::T_ERASER_SELECTDELETE:
    case ToolSelection::T_PEN_MAGIC:
        path->addPolylineSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_PAINT_BRUSH:
    case ToolSelection::T_PEN_CHINESE_BRUSH:
        path->addBrushSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_TEXTURE:
        path->addTextureSegment(r, last, position);
        break;
    // Any type without a case of its own is drawn as a plain pen.
    default:
        path->addPenSegment(r, last, position);
        break;
    }
}

inline void draw(BPath *path, const QVector<QPointF> &points)
{
    // The press point travels as a rectangle of no size, the same one for the whole stroke. The
    // list must not be empty.
    const QRectF press(points.first(), QSizeF(0, 0));
    // Both positions are null in the press call. Three points therefore make three calls: the
    // press, 0 to 1, and 1 to 2.
    segment(path, press, QPointF(), QPointF());
    for (int i = 1; i < points.size(); ++i)
        segment(path, press, points.at(i - 1), points.at(i));
}

// Points one unit apart along the polyline through the corners.
inline QVector<QPointF> densePoints(const QVector<QPointF> &corners)
{
    QVector<QPointF> points{corners.first()};
    for (int i = 1; i < corners.size(); ++i) {
        const QLineF line(corners.at(i - 1), corners.at(i));
        // The length is cut to whole steps, so spacing can exceed one unit: a leg of 10.5 gives 10
        // steps of 1.05. Two equal corners still give one step, which repeats the point.
        const int steps = qMax(1, static_cast<int>(line.length()));
        for (int s = 1; s <= steps; ++s)
            points.append(line.pointAt(double(s) / steps));
    }
    return points;
}

inline void sendMouse(QGraphicsScene &scene, BPath *path, QEvent::Type type,
                      const QPointF &position, const QPointF &last = QPointF())
{
    QGraphicsSceneMouseEvent event(type);
    event.setPos(position);
    // Positions are given in the path's own coordinates; the scene position is derived from them.
    event.setScenePos(path->mapToScene(position));
    event.setLastPos(last);
    event.setButton(Qt::LeftButton);
    // As in a real release, the button that went up is no longer among those held.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    scene.sendEvent(path, &event);
}

inline void release(QGraphicsScene &scene, BPath *path, const QPointF &position = QPointF())
{
    sendMouse(scene, path, QEvent::GraphicsSceneMouseRelease, position);
}

// The scene area rendered 1:1 onto a transparent image.
inline QImage render(QGraphicsScene &scene, const QRect &area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), QRectF(area));
    painter.end();
    // In this format the stored colours are not multiplied by their alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace StrokeFixture

#endif // STROKEFIXTURE_H
