#include "viewcontroller.h"

#include "selection.h"

// Style commands on the selection. Each is recorded as one undo step and published at once;
// the menus' follow-up notices then find nothing new to record.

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
    requestObjectPropertiesChanged(_selectRect->selectedObjects());
}

void ViewController::itemSetFillColor(QColor color)
{
    if (!_selectRect || _selectRect->selectedObjects().isEmpty())
        return;
    _selectRect->setFillColor(color);
    requestObjectPropertiesChanged(_selectRect->selectedObjects());
}
