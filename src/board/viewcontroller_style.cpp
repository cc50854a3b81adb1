#include "viewcontroller.h"

#include "selection.h"

// Style commands on the selection. The colour of a pick is one edit and is recorded at once.
// A width or fill is changed many times while a slider is dragged, so those two only change
// the objects; the menu's notice on release records the whole drag as one undo step.

void ViewController::itemSetPenColor(QColor color)
{
    if (!_selectRect || _selectRect->selectedObjects().isEmpty())
        return;
    _selectRect->setPenColor(color);
    requestObjectPropertiesChanged(_selectRect->selectedObjects());
}

void ViewController::itemSetPenWidth(int width)
{
    if (!_selectRect || _selectRect->selectedObjects().isEmpty())
        return;
    _selectRect->setPenWidth(width);
}

void ViewController::itemSetFillColor(QColor color)
{
    if (!_selectRect || _selectRect->selectedObjects().isEmpty())
        return;
    _selectRect->setFillColor(color);
}
