/*
 * Locks selected objects by wrapping each in a marker, and releases them again. A marker is itself
 * a Selection that becomes the parent of the object's graphics item and stands on the lockMarkers
 * list of the Selection that made it. Releasing goes through the marker's unlock(), which takes it
 * off that list, so loops that may release several markers walk a copy. Whether a marker counts as
 * selected is kept in its ID_LOCKEDITEMSELECTED data, which is changed together with Qt's own
 * selected state.
 */
#include "selection.h"

#include "records/toolselection.h"
#include "objects/bsmartanimation.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QMap>
#include <QPainterPath>

namespace {
// Moves an item under a new parent (or to the top level) without moving it on the page.
void reparentKeepingPlace(QGraphicsItem *item, QGraphicsItem *parent)
{
    const QTransform scene = item->sceneTransform();
    item->setParentItem(parent);
    const QTransform parentScene = parent ? parent->sceneTransform() : QTransform();
    // Qt applies the item's transform, then its pos, then the parent's scene transform, so the
    // last two are undone here. An item at pos (10, 0) showing at scene x 110 gets 110 - 100 - 10
    // = 0 under a parent at 100, so no extra shift.
    item->setTransform(scene * parentScene.inverted()
                       * QTransform::fromTranslate(-item->pos().x(), -item->pos().y()));
}
} // namespace

// Three selected objects yield three markers, which can be unlocked one by one. An object without
// a graphics item is skipped and isn't set to locked.
void Selection::lockSelectedObjects()
{
    QList<Selection *> made;
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        object->setLocked(true);
        item->setFlag(ItemIsSelectable, true);
        if (item->parentItem())
            reparentKeepingPlace(item, nullptr);

        auto *marker = new Selection();
        marker->_selectedObjects.append(object);
        marker->setZValue(item->zValue());
        marker->isLockMarker = true;
        marker->setData(ToolSelection::ID_LOCKEDITEMSELECTED, true);
        marker->setFlag(ItemIsMovable, false);
        marker->setFlag(ItemIsSelectable, true);
        marker->handleScale = handleScale;
        // The marker joins the scene before it takes the item, because a child follows its
        // parent's scene and would otherwise drop out of it.
        if (scene())
            scene()->addItem(marker);
        reparentKeepingPlace(item, marker);
        item->setFlag(ItemIsSelectable, false);
        marker->updateContentRect();
        updateContentRect();
        marker->setSelected(true);
        marker->ownerLockList = &lockMarkers;
        if (auto *animation = dynamic_cast<BSmartAnimation *>(object->animation()))
            connect(animation, &BSmartAnimation::updatedAnimation, marker,
                    &Selection::updateContentRect);
        lockMarkers.append(marker);
        made.append(marker);
    }
    removeSelectedItems();
    // Emptying the selection deselects every marker; the new ones are shown selected.
    for (Selection *marker : qAsConst(made)) {
        marker->setData(ToolSelection::ID_LOCKEDITEMSELECTED, true);
        marker->setSelected(true);
        marker->update();
    }
}

// Dissolves this marker and leaves its items selected at the top level of the scene. With
// keepLocked true the objects stay locked and just the marker goes. A second call stops at the
// first check, as ownerLockList is null by then.
void Selection::unlock(bool keepLocked)
{
    if (!ownerLockList || !ownerLockList->contains(this)) {
        qDebug() << "Error, this Selection is not on the list!";
        return;
    }
    ownerLockList->removeAll(this);
    ownerLockList = nullptr;
    for (BObject *object : qAsConst(_selectedObjects)) {
        if (!keepLocked)
            object->setLocked(false);
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        // The item must leave the marker before the marker leaves the scene, or it would be
        // removed and later deleted along with its parent.
        reparentKeepingPlace(item, nullptr);
        item->setFlag(ItemIsSelectable, true);
        item->setFlag(ItemStacksBehindParent, false);
        item->setSelected(true);
        item->setZValue(zValue());
    }
    _selectedObjects.clear();
    if (scene())
        scene()->removeItem(this);
    qDebug() << "Removed locked";
    // Deletion waits for the event loop, so callers still holding this pointer can finish their
    // work.
    deleteLater();
}

bool Selection::unlockObject(BObject *object)
{
    if (lockMarkers.isEmpty()) {
        qDebug() << "Info: locked list is empty.";
        return false;
    }
    for (Selection *marker : qAsConst(lockMarkers)) {
        if (!marker || !marker->_selectedObjects.contains(object))
            continue;
        if (marker->_selectedObjects.size() > 1)
            qDebug() << "Warning: locked selection contains more then one item.";
        // unlock() changes lockMarkers while this loop runs over it, so the loop has to end right
        // here.
        marker->unlock(false);
        return true;
    }
    qDebug() << "Info: object:" << (object ? object->objectId() : QString())
             << (object ? ToolSelection::toolName(object->objectType()) : QString())
             << " not found on locked list";
    return false;
}

// The objects stay locked, since unlock() is told to keep that state.
void Selection::removeLockSelections()
{
    const QList<Selection *> markers = lockMarkers;
    for (Selection *marker : markers) {
        if (!marker) {
            qDebug() << "!Error - selection is NULL";
            lockMarkers.removeAll(marker);
            continue;
        }
        marker->unlock(true);
    }
}

void Selection::clearLockSelections()
{
    for (Selection *marker : qAsConst(lockMarkers)) {
        marker->setData(ToolSelection::ID_LOCKEDITEMSELECTED, false);
        marker->setSelected(false);
        marker->update();
    }
}

QRectF Selection::lockIconArea() const
{
    const_cast<Selection *>(this)->ensureIcons();
    const QRectF r = objectsRect();
    // Centred on the top right corner, with half the width cut to a whole number. A 25 by 25 icon
    // on a corner at (200, 100) starts at (188, 87.5).
    return QRectF(r.right() - int(lockIcon.width() / 2), r.top() - lockIcon.height() / 2.0,
                  lockIcon.width(), lockIcon.height());
}

bool Selection::toggleLockMarkersAt(const QPointF &scenePoint)
{
    if (isLockMarker)
        return false;
    ensureIcons();
    bool unlocked = false;
    const QList<Selection *> markers = lockMarkers;
    for (Selection *marker : markers) {
        qDebug() << "Is sel visible>?" << marker->isVisible();
        qDebug() << "selection locked:"
                 << marker->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool();
        const QRectF r = marker->objectsRect();
        const QRectF area(r.right() - int(lockIcon.width() / 2), r.top() - lockIcon.height() / 2.0,
                          lockIcon.width(), lockIcon.height());
        if (!area.contains(scenePoint))
            continue;
        // A marker that is not selected hides its icon: pressing there unlocks nothing.
        if (!marker->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool())
            return false;
        marker->unlock(false);
        unlocked = true;
    }
    return unlocked;
}

void Selection::selectLockMarkersInArea(const QPainterPath &area)
{
    qDebug() << "--- area toggleSelecFromLockObjects" << lockMarkers.size();
    QMap<double, Selection *> byZ;
    for (Selection *marker : qAsConst(lockMarkers)) {
        const QRectF bounds = marker->sceneBoundingRect();
        // Partial overlap is enough, and markers outside the area keep their state.
        if (area.contains(bounds) || area.intersects(bounds))
            byZ.insert(marker->zValue(), marker);
    }
    for (Selection *marker : qAsConst(byZ)) {
        marker->setData(ToolSelection::ID_LOCKEDITEMSELECTED, true);
        marker->setSelected(true);
        marker->update();
        qDebug() << "Selected lock item";
    }
}

void Selection::toggleLockMarkerAt(const QPointF &scenePoint)
{
    qDebug() << "--- point toggleSelecFromLockObjects" << lockMarkers.size();
    Selection *top = nullptr;
    for (Selection *marker : qAsConst(lockMarkers)) {
        if (marker->_selectedObjects.isEmpty()
            || !marker->_selectedObjects.first()->containsScenePoint(scenePoint))
            continue;
        // The strict comparison keeps the earlier marker when two share a z value; with 3 and 7
        // under the point, 7 wins.
        if (!top || marker->zValue() > top->zValue())
            top = marker;
    }
    if (!top)
        return;
    const bool selected = !top->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool();
    top->setData(ToolSelection::ID_LOCKEDITEMSELECTED, selected);
    top->setSelected(selected);
    top->update();
    qDebug() << "Selected lock item" << selected;
}

BObjectList Selection::lockedSelectedObjects() const
{
    BObjectList objects;
    for (Selection *marker : lockMarkers) {
        if (marker->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool())
            objects += marker->_selectedObjects;
    }
    return objects;
}
