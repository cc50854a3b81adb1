#ifndef SHAPEOUTLINES_H
#define SHAPEOUTLINES_H

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

// Outlines of closed shapes and flow-chart symbols, built from the rectangle the user dragged
// (width and height may be negative). Free functions, so recognisers can use them without an
// object.

QPainterPath rectanglePath(const QRectF &rect);
QPainterPath ellipsePath(const QRectF &rect);
QPainterPath hexagonPath(const QRectF &rect);
QPainterPath parallelogramPath(const QRectF &rect, bool mirror);
QPainterPath trapezoidPath(const QRectF &rect, bool flip);
// Apex up, or pointing left; a rotation turns it about the rectangle's centre.
QPainterPath trianglePath(const QRectF &rect, double rotation, bool pointLeft);
// Right angle at the bottom-left, then mirrored as asked.
QPainterPath rightTrianglePath(const QRectF &rect, bool mirrorHorizontal, bool mirrorVertical);
// The pentagon and the star take the rectangle's top-left as centre and its width as size.
QPainterPath pentagonPath(const QRectF &rect, bool flip);
QPainterPath pentaclePath(const QRectF &rect, bool flip);
// An open head of two strokes at the line's end.
QPainterPath arrowHeadPath(int size, const QLineF &line);

QPainterPath flowTerminatorPath(const QRectF &rect);
QPainterPath flowDataPath(const QRectF &rect);
QPainterPath flowDecisionPath(const QRectF &rect);
QPainterPath flowDelayPath(const QRectF &rect);
QPainterPath flowDocumentPath(const QRectF &rect);
QPainterPath flowLoopStartPath(const QRectF &rect);
QPainterPath flowLoopEndPath(const QRectF &rect);
QPainterPath flowManualInputPath(const QRectF &rect);
QPainterPath flowManualLoopPath(const QRectF &rect);
QPainterPath flowPreparationPath(const QRectF &rect);
QPainterPath flowStoredDataPath(const QRectF &rect);

#endif // SHAPEOUTLINES_H
