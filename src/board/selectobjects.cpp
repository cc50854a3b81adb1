/*
 * Sorts the objects of one page in a single walk: selected, unlocked ones are appended to the
 * target list, marked ones go to a side list. The side list is handed to the controller only after
 * the walk, so the page's objects are not removed while they are being iterated.
 */
#include "selectobjects.h"

#include "records/toolselection.h"
#include "model/bpage.h"
#include "viewcontroller.h"

#include <QDebug>
#include <QGraphicsItem>

void SelectObjects::SelectObject::apply(BObject *object)
{
    if (!object)
        return;
    if (object->objectType() == ToolSelection::T_PEN_LASER) {
        qDebug() << "Ignoring laser pen";
        return;
    }
    if (object->objectType() == ToolSelection::T_MINDMAP_LINE) {
        qDebug() << "Ignoring Mindmap line";
        return;
    }
    QGraphicsItem *item = object->graphicsItem();
    // Tested before the lock and the selection, so a marked object goes even when it is locked or
    // unselected.
    if (item && item->data(ToolSelection::ID_TODELETE).toBool()) {
        toDelete.append(object);
        return;
    }
    if (object->isLocked() || !item || !item->isSelected())
        return;
    target->append(object);
}

SelectObjects::SelectObjects(BObjectList *target, QObject *parent)
    : QObject(parent)
    , target(target)
{
}

void SelectObjects::apply(BPage *page)
{
    if (!page || !target)
        return;
    SelectObject select(target);
    for (BObject *object : page->objects())
        select.apply(object);
    if (select.toDelete.isEmpty())
        return;
    // The removal goes through the undo stack and the change set like any other deletion,
    // so peers and undo learn of it.
    ViewController::getInstance()->removeObjectsFromPage(page, select.toDelete);
}

#include "moc_selectobjects.cpp"
