#ifndef DROPSHANDLINGITEM_H
#define DROPSHANDLINGITEM_H

#include <QPointF>

class Selection;

// Implemented by scene items that take objects dragged onto them with the selection frame
// (table cells). The frame asks for this interface with dynamic_cast.
class DropsHandlingItem
{
public:
    virtual ~DropsHandlingItem();
    virtual void dropSelection(Selection *selection, QPointF viewPoint);
    virtual void dragEnterSelection(Selection *selection, QPointF scenePoint);
    virtual void dragLeaveSelection(Selection *selection, QPointF scenePoint);
    virtual void selectionDraggedOut(Selection *selection, QPointF viewPoint);

    bool acceptsDrops = false;
};

#endif // DROPSHANDLINGITEM_H
