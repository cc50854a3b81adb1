#include "viewcontroller.h"

#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "objects/mindmapmanager.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QGraphicsItem>

namespace {
const QString kObjectRemoved = QStringLiteral("Object removed");
const QString kObjectType = QStringLiteral("objectType");
const QString kLaserType = QStringLiteral("T_PEN_LASER");
} // namespace

void ViewController::addToCurrentPage(BObject *object, bool silent)
{
    if (!object)
        return;
    if (!_currentPage) {
        qDebug() << "Error: page is null!";
        return;
    }
    addUnrecorded(object);
    QGraphicsItem *item = object->graphicsItem();
    if (silent || (item && item->data(ToolSelection::ID_TODELETE).toBool())
        || object->objectTypeGroup() == ToolSelection::T_SCRATCHCARD)
        return;
    if (ToolSelection::instance()->currentTool() == ToolSelection::T_FILL)
        return;
    requestObjectPropertiesChanged(object);
}

void ViewController::addObjectToPage(BObject *object)
{
    if (object)
        addToCurrentPage(object, false);
}

void ViewController::addObjectsToPage(BObjectList objects)
{
    for (BObject *object : objects)
        addObjectToPage(object);
}

void ViewController::removeSceneObject(BObject *object)
{
    if (object)
        removeSceneObjects(BObjectList{object});
}

void ViewController::removeSceneObjects(BObjectList objects)
{
    if (!_currentPage || objects.isEmpty())
        return;
    removeObjectsFromPage(_currentPage, objects);
}

void ViewController::removeObjectsFromPage(BPage *page, BObjectList objects)
{
    objects.removeAll(nullptr);
    // Nodes of a subtree already being removed come back here from their parent's signal.
    for (BObject *object : qAsConst(_removingObjects))
        objects.removeAll(object);
    // Mind-map lines belong to their map: they go without a record of their own.
    for (int i = objects.size() - 1; i >= 0; --i) {
        BObject *object = objects.at(i);
        if (object->objectType() != ToolSelection::T_MINDMAP_LINE)
            continue;
        objects.removeAt(i);
        QGraphicsItem *item = object->graphicsItem();
        if (item && qobject_cast<BPage *>(item->scene()))
            discardUnpublishedObject(object);
    }
    if (!page || objects.isEmpty())
        return;
    objects = withMindMapSubtrees(page, objects);
    stopHyperLinkPlayback(objects);
    recordObjectsRemoved(page, objects);
    if (_selectRect)
        _selectRect->removeLockSelections();
    const BObjectList outer = _removingObjects;
    _removingObjects.append(objects);
    for (BObject *object : qAsConst(objects)) {
        if (!page->objects().contains(object))
            continue;
        if (auto *node = dynamic_cast<BMindMap *>(object)) {
            const QSharedPointer<MindMapNodeData> record = node->nodeData();
            emit node->itemRemoved(node->objectId(), record ? record->parentId : QString(),
                                   record ? record->connections : QStringList());
        }
        if (QGraphicsItem *item = object->graphicsItem())
            qDebug() << "deleting object with Z:" << item->zValue();
        if (object == _currentItem)
            _currentItem = nullptr;
        page->removeObject(object, true);
    }
    _removingObjects = outer;
}

bool ViewController::forgetUnpublished(const QString &id)
{
    return _pendingObjectIds.removeAll(id) > 0;
}

bool ViewController::isUnpublished(const QString &id) const
{
    return _pendingObjectIds.contains(id);
}

BObjectList ViewController::withMindMapSubtrees(BPage *page, const BObjectList &objects)
{
    BObjectList all = objects;
    // A node goes with its whole subtree; a record naming an ancestor as child is no loop.
    for (int i = 0; i < all.size(); ++i) {
        auto *node = dynamic_cast<BMindMap *>(all.at(i));
        if (!node || !node->nodeData())
            continue;
        MindMap *map = getMindMapManager()->findMindMap(node);
        if (!map && !node->mindMapId().isEmpty())
            map = getMindMapManager()->mindMap(node->mindMapId());
        if (!map)
            continue;
        const QMap<QString, BObject *> table = map->nodesById();
        for (const QString &childId : node->nodeData()->connections) {
            BObject *child = table.value(childId);
            if (child && !all.contains(child) && page->objects().contains(child))
                all.append(child);
        }
    }
    return all;
}

void ViewController::discardUnpublishedObject(BObject *object)
{
    QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    auto *page = item ? qobject_cast<BPage *>(item->scene()) : nullptr;
    if (!page) {
        removeSceneObject(object);
        return;
    }
    // Nobody was told of the object, so its going is neither undone nor published; only
    // what points at it here lets go.
    emit objectAboutToDeletedNotify(BObjectList{object});
    if (_selectRect) {
        if (_selectRect->selectedObjects().contains(object))
            _selectRect->removeSelectedItems();
        _selectRect->forgetRemovedObject(object);
    }
    if (object == _currentItem)
        _currentItem = nullptr;
    page->removeObject(object, true);
}

void ViewController::recordObjectsRemoved(BPage *page, const BObjectList &objects)
{
    emit objectAboutToDeletedNotify(objects);
    BPropertiesList before;
    BPropertiesList after;
    bool laser = false;
    for (BObject *object : objects) {
        if (_selectRect) {
            BObjectList selected = _selectRect->selectedObjects();
            if (selected.contains(object))
                _selectRect->removeSelectedItems();
            _selectRect->forgetRemovedObject(object);
        }
        // Undo must rebuild the object, so its record lists every key, not only the changed.
        object->clearTrackedProperties();
        BProperties record = object->properties();
        if (object->pageId().isEmpty())
            record.insert(QStringLiteral("pageId"), page->id());
        laser = laser || record.value(kObjectType) == kLaserType;
        before.append(record);
        after.append(BObject::deletionProperties(object->objectId(), page->id()));
    }
    // A laser stroke is never part of the history: its going is told to peers only.
    BDocument *document = _documentManager ? _documentManager->document() : nullptr;
    if (document && !laser) {
        auto *command = new BObjectListUndo(kObjectRemoved);
        command->setPropertyLists(before, after);
        if (document->pushUndoCommand(command))
            command->setDocument(document);
        else
            delete command;
    }
    publishChanges(after);
}

// What page objects ask of the board.

QSize ViewController::pageSize() const
{
    // The page is what the board's view shows of it unzoomed.
    return _view ? _view->viewport()->size() : QSize();
}

void ViewController::onLockPropertyChange(BObject *object, bool locked)
{
    if (!object)
        return;
    qDebug() << "onLockPropertyChange:" << object->objectId()
             << ToolSelection::toolName(object->objectType()) << "state:" << locked;
    Selection *frame = selection();
    if (!locked) {
        // A marker left behind would point at an object that its page may delete next; an
        // object without a marker still takes the flag of the record.
        if (!frame->unlockObject(object))
            object->setLocked(false);
        return;
    }
    // Markers live in the shown page only; another page's objects get theirs when it is
    // shown. An object that already has its marker keeps that one.
    const bool shown = _currentPage && object->graphicsItem()
                       && object->graphicsItem()->scene() == _currentPage;
    bool marked = false;
    for (const Selection *marker : frame->lockMarkerFrames())
        marked = marked || (marker && marker->selectedObjects().contains(object));
    if (!shown || marked) {
        object->setLocked(true);
        return;
    }
    const BObjectList noted = frame->selectedObjects();
    if (!noted.isEmpty())
        frame->removeSelectedItems();
    object->setLocked(false);
    frame->addObject(object, true);
    frame->lockSelectedObjects();
    frame->clearLockSelections();
    for (BObject *selected : noted)
        frame->addObject(selected, true);
}

void ViewController::setViewBackground(QGraphicsView *view, const PageBackground &background)
{
    if (auto *board = qobject_cast<GraphicsView *>(view)) {
        board->setPageBackground(background);
        board->viewport()->update();
        return;
    }
    BoardViewAccess::setViewBackground(view, background);
}

QWidget *ViewController::shadeParent() const
{
    return qobject_cast<QWidget *>(parent());
}
