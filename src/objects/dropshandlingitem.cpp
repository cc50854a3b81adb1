/*
 * Gives the drop handlers empty bodies, so an implementing item overrides just those it reacts to.
 */
#include "dropshandlingitem.h"

// Virtual, so deleting an item through this interface runs its own destructor.
DropsHandlingItem::~DropsHandlingItem() = default;

void DropsHandlingItem::dropSelection(Selection *selection, QPointF viewPoint)
{
    Q_UNUSED(selection)
    Q_UNUSED(viewPoint)
}

void DropsHandlingItem::dragEnterSelection(Selection *selection, QPointF scenePoint)
{
    Q_UNUSED(selection)
    Q_UNUSED(scenePoint)
}

void DropsHandlingItem::dragLeaveSelection(Selection *selection, QPointF scenePoint)
{
    Q_UNUSED(selection)
    Q_UNUSED(scenePoint)
}

void DropsHandlingItem::selectionDraggedOut(Selection *selection, QPointF viewPoint)
{
    Q_UNUSED(selection)
    Q_UNUSED(viewPoint)
}
