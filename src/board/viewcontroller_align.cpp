/*
 * Lines up the selected objects on one edge or centre line of the rectangle that encloses them
 * all. A first pass collects the scene boxes and their union, a second shifts each item that is
 * off the line, and the moved objects are reported in one call so that they share one undo step.
 */
#include "viewcontroller.h"

#include "selection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QTransform>

// Alignment of the selected objects.

void ViewController::itemAlign(int edge)
{
    if (edge < AlignTop || edge > AlignRight)
        return;
    QList<QPair<BObject *, QRectF>> boxes;
    QRectF bounds;
    for (BObject *object : currentSelection()) {
        if (!object || object->objectType() == ToolSelection::T_SELECTION)
            continue;
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        const QRectF box = item->sceneBoundingRect();
        boxes.append(qMakePair(object, box));
        bounds = bounds.isNull() ? box : bounds.united(box);
    }
    // One object is already aligned with itself.
    if (boxes.size() < 2)
        return;

    BObjectList moved;
    for (const auto &entry : qAsConst(boxes)) {
        const QRectF &box = entry.second;
        QPointF shift;
        switch (edge) {
        case AlignTop:
            // With tops at 10 and 40 the union's top is 10, so the shifts are 0 and -30.
            shift.setY(bounds.top() - box.top());
            break;
        case AlignVerticalCentre:
            shift.setY(bounds.center().y() - box.center().y());
            break;
        case AlignBottom:
            shift.setY(bounds.bottom() - box.bottom());
            break;
        case AlignLeft:
            shift.setX(bounds.left() - box.left());
            break;
        case AlignHorizontalCentre:
            shift.setX(bounds.center().x() - box.center().x());
            break;
        case AlignRight:
            shift.setX(bounds.right() - box.right());
            break;
        }
        if (qFuzzyIsNull(shift.x()) && qFuzzyIsNull(shift.y()))
            continue;
        QGraphicsItem *item = entry.first->graphicsItem();
        // The shift is multiplied in last, after the item's own scale and rotation, so 30 units
        // stay 30 on an item scaled by its transform.
        item->setTransform(item->transform() * QTransform::fromTranslate(shift.x(), shift.y()));
        moved.append(entry.first);
    }
    if (moved.isEmpty())
        return;
    qDebug() << "-- itemAlign()" << edge << moved.size();
    if (_selectRect)
        _selectRect->updateContentRect();
    requestObjectPropertiesChanged(moved);
}
