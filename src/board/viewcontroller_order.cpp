/*
 * Restacks the selected objects and turns them into groups or back into single objects, on the
 * current page only. The four stacking slots differ just in the direction and distance they hand
 * to one shared routine, which reorders a list of the page's objects and writes each position back
 * as a z-value. Grouping and ungrouping instead build two property lists, one for undo and one for
 * redo, and commit them as an edit step. In both lists deletions come before the records that
 * bring objects back, and this order must be kept.
 */
#include "viewcontroller.h"

#include "records/toolselection.h"
#include "model/bpage.h"
#include "selection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QHash>

// Stacking order.

void ViewController::itemToFront()
{
    qDebug() << "-- itemToFront()";
    changeZOrder(currentSelection(), true, false);
}

void ViewController::itemToTop()
{
    qDebug() << "-- itemToTop()";
    changeZOrder(currentSelection(), true, true);
}

void ViewController::itemToBack()
{
    qDebug() << "-- itemToBack()";
    changeZOrder(currentSelection(), false, false);
}

void ViewController::itemToBottom()
{
    qDebug() << "-- itemToBottom()";
    changeZOrder(currentSelection(), false, true);
}

void ViewController::changeZOrder(BObjectList objects, bool up, bool toEnd)
{
    // A selection as large as the page has nothing to pass, so it leaves the stacking alone.
    if (!_currentPage || objects.isEmpty() || objects.size() == _currentPage->objects().size())
        return;
    QList<BObject *> order = _currentPage->objects(true);
    // The old z-values must be read before the loop below overwrites them, as they decide what
    // gets recorded.
    QHash<BObject *, double> before;
    for (BObject *object : qAsConst(order)) {
        if (QGraphicsItem *item = object->graphicsItem())
            before.insert(object, item->zValue());
    }
    for (BObject *object : qAsConst(objects)) {
        const int index = order.indexOf(object);
        if (index < 0)
            continue;
        const int target = up ? index + 1 : index - 1;
        // An object already at its end of the stack stays there, also when the move is to the very
        // end.
        if (target < 0 || target >= order.size())
            continue;
        // With A B C D and B selected, one step up gives A C B D, and a move to the end gives A C
        // D B.
        order.move(index, toEnd ? (up ? order.size() - 1 : 0) : target);
    }
    // The new order becomes dense z-values; every object whose value moved is recorded, so
    // undo puts the old stacking back and peers see the new one.
    BObjectList changed;
    for (int i = 0; i < order.size(); ++i) {
        BObject *object = order.at(i);
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        item->setZValue(i);
        // Closing gaps counts as a change too: old values 0, 5, 7 become 0, 1, 2, so the last two
        // objects are recorded even if neither was moved.
        if (before.value(object) != i)
            changed.append(object);
    }
    _currentPage->invalidateTopZValue();
    if (!changed.isEmpty())
        requestObjectPropertiesChanged(changed);
}

// Groups.

void ViewController::itemGroup()
{
    BObjectList members;
    for (BObject *object : currentSelection()) {
        if (object->objectType() != ToolSelection::T_SELECTION)
            members.append(object);
    }
    if (!_currentPage || members.isEmpty())
        return;
    BPropertiesList memberRecords;
    BPropertiesList memberDeletions;
    for (BObject *object : qAsConst(members)) {
        object->clearTrackedProperties();
        // Read before the group is made, while the member still stands on the page by itself; undo
        // brings it back from this record.
        BProperties record = object->properties(0);
        record.insert(QStringLiteral("pageId"), _currentPage->id());
        memberRecords.append(record);
        memberDeletions.append(BObject::deletionProperties(object->objectId(), _currentPage->id()));
    }
    _selectRect->removeSelectedItems();
    emit invalidatePropertyBrowser();

    BObject *group = _currentPage->addGroup(members);
    // Without a group no step is committed; the frame only picks the selection up from the page
    // again.
    if (!group) {
        _selectRect->selectFromPage(_currentPage, true);
        return;
    }
    group->setPageId(_currentPage->id());
    group->clearTrackedProperties();
    // Undo removes the group first and then restores its members, the mirror image of redo.
    BPropertiesList undoRecords{BObject::deletionProperties(group->objectId(), group->pageId())};
    undoRecords.append(memberRecords);
    // The members leave the page before the group that holds their copies is built, so that
    // no id is on the page twice while the records are applied.
    BPropertiesList redoRecords = memberDeletions;
    redoRecords.append(group->properties(0));
    commitEditStep(tr("Group created"), undoRecords, redoRecords);

    if (QGraphicsItem *item = group->graphicsItem())
        item->setSelected(true);
    _selectRect->selectFromPage(_currentPage, true);
}

void ViewController::itemUnGroup()
{
    // The selection is noted first because the frame is emptied before the loop runs.
    const BObjectList noted = currentSelection();
    if (!_currentPage || noted.isEmpty())
        return;
    _selectRect->removeSelectedItems();
    emit invalidatePropertyBrowser();

    for (BObject *group : noted) {
        // Complex shapes are groups too, but they stay whole.
        if (group->objectType() != ToolSelection::T_GROUP)
            continue;
        group->clearTrackedProperties();
        // The group's record has to be taken before it is dissolved, since undo rebuilds it from
        // this.
        const BProperties groupRecord = group->properties(0);
        BPropertiesList undoRecords;
        BPropertiesList redoRecords{
                BObject::deletionProperties(group->objectId(), _currentPage->id())};
        const QList<BObject *> children = _currentPage->ungroup(group);
        BObjectList locked;
        for (BObject *child : children) {
            // The child now stands on the page by itself.
            child->setParentObject(nullptr);
            child->setParentItemId(QString());
            child->setPageId(_currentPage->id());
            // Parent and page are settled by now, so the record read below describes a
            // free-standing object.
            child->clearTrackedProperties();
            undoRecords.append(BObject::deletionProperties(child->objectId(), _currentPage->id()));
            redoRecords.append(child->properties(0));
            if (child->isLocked())
                locked.append(child);
        }
        // Undo takes the children off the page before the group brings them back inside it.
        undoRecords.append(groupRecord);
        if (!locked.isEmpty())
            restoreLockMarkers(locked);
        // Each group gets a step of its own. For a group G of a and b, undo deletes a and b and
        // then restores G, while redo deletes G and then restores a and b.
        commitEditStep(tr("Objects ungrouped"), undoRecords, redoRecords);
    }
}
