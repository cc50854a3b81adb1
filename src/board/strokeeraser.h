#ifndef STROKEERASER_H
#define STROKEERASER_H

#include "records/bproperties.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>

// The square of the line eraser and the geometry that cuts strokes against it. During one
// erase gesture it also collects the before and after records of the touched objects, from
// which the owner builds a single undo step when the gesture ends.
class StrokeEraser
{
public:
    explicit StrokeEraser(double size);
    ~StrokeEraser();

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect) { m_rect = rect; }
    void setSize(double size);
    void setPosition(const QPointF &topLeft);

    // The pieces of the path (in the square's coordinates) that lie outside the square;
    // cut tells whether any segment touched it.
    QVector<QPainterPath> erasePath(const QPainterPath &path, bool *cut) const;

    // The first "before" record of an object wins.
    void addUndoProperties(const BProperties &properties);
    // An object made and erased again within the gesture leaves no record in either list.
    void addRedoProperties(const BProperties &properties);
    BPropertiesList undoProperties() const { return m_undoProperties; }
    BPropertiesList redoProperties() const { return m_redoProperties; }
    void clear();

private:
    QRectF m_rect;
    BPropertiesList m_undoProperties;
    BPropertiesList m_redoProperties;
};

#endif // STROKEERASER_H
