/*
 * Builds objects for the board's tools and carries them from creation to publication. An object
 * still being drawn goes onto the current page at once, while its id waits in _pendingObjectIds.
 * When the gesture ends, publishPendingObjects turns those ids back into objects, drops strokes
 * that came to nothing, requests the change for the rest and announces the screen area they cover.
 * A faded laser stroke takes a separate way out, which also clears its waiting id.
 */
#include "viewcontroller.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "model/bcomplexshape.h"
#include "model/bdocument.h"
#include "model/bfillimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "recognition/inkform/inkform.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>

namespace {
// Passed by the overload that takes the tool first; the two shorter rect-first overloads pass -1.
constexpr int kToolFirstCreationTime = 500;
} // namespace

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated)
{
    return addSceneItem(rect, tool, setCreated, -1);
}

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool)
{
    return addSceneItem(rect, tool, false, -1);
}

// Argument order matters: tool first means setCreated true and the creation time above, while rect
// first with two arguments means false and -1.
BObject *ViewController::addSceneItem(ToolSelection::Tools tool, QRectF rect)
{
    return addSceneItem(rect, tool, true, kToolFirstCreationTime);
}

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated,
                                      int creationTime)
{
    BObject *object = createToolObject(rect, tool, setCreated, creationTime);
    if (!object)
        return nullptr;
    // Override cursors form a stack, so the top one is popped before the cross is pushed;
    // otherwise each new object would leave one more to restore. A failed creation returns earlier
    // and leaves the cursor alone.
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::CrossCursor);
    return object;
}

// Returns nullptr for a tool it does not handle. The range test relies on the inkform tools
// standing together in the enum, from pie chart to mind map.
BObject *ViewController::createOwnToolObject(ToolSelection::Tools tool, const QRectF &rect)
{
    if (tool >= ToolSelection::T_INKFORM_PIE_CHART && tool <= ToolSelection::T_INKFORM_MIND_MAP) {
        // The tool's recogniser becomes current before the stroke reaches it.
        getInkform()->setTool(tool);
        auto *stroke = new BPath(tool, QString(), this);
        startStroke(stroke, tool, rect);
        connect(stroke, &BPath::detectInkform, this, &ViewController::doInkformDetection);
        return stroke;
    }
    if (tool == ToolSelection::T_SCRATCHCARD)
        return new BScratchCard(rect, QString());
    if (tool == ToolSelection::T_VOTE) {
        auto *vote = new BVote(QString());
        // toPoint() rounds to whole units: a 101 by 51 rect at the origin has its centre at (50.5,
        // 25.5), so the vote goes to (51, 26).
        vote->setPosition(rect.center().toPoint());
        return vote;
    }
    return nullptr;
}

void ViewController::addCreatedObject(BObject *object, bool complete)
{
    if (complete) {
        addToCurrentPage(object, false);
        return;
    }
    // Drawn by the gesture that follows: recorded once, when that gesture ends.
    addToCurrentPage(object, true);
    // The id is kept rather than the pointer, so an object that goes away before the gesture ends
    // is just not found later.
    _pendingObjectIds.append(object->objectId());
}

ToolSelection *ViewController::toolSelection() const
{
    return ToolSelection::instance();
}

// True means at least one object was published; an empty list, or one with nothing left to keep,
// gives false.
bool ViewController::publishPendingObjects()
{
    if (_pendingObjectIds.isEmpty())
        return false;
    const QStringList ids = _pendingObjectIds;
    // Emptied before any object is handled, so a nested call finds nothing waiting and cannot
    // publish the same ids twice.
    _pendingObjectIds.clear();
    BDocument *document = currentDocument();
    BObjectList objects;
    for (const QString &id : ids) {
        BObject *object = document ? document->findObject(id) : nullptr;
        if (!object && _currentPage)
            object = _currentPage->objectById(id, true);
        if (!object)
            continue;
        // A stroke still marked for deletion when its gesture ends (a line or shape tapped,
        // never drawn) made nothing to keep: it goes without a step to undo.
        QGraphicsItem *item = object->graphicsItem();
        if (dynamic_cast<BPath *>(object) && item
            && item->data(ToolSelection::ID_TODELETE).toBool()) {
            discardUnpublishedObject(object);
            continue;
        }
        object->recordCreationTime();
        objects.append(object);
    }
    if (objects.isEmpty())
        return false;
    requestObjectPropertiesChanged(objects);
    announceDrawn(objects);
    return true;
}

void ViewController::announceDrawn(const BObjectList &objects)
{
    if (!_view)
        return;
    QRectF area;
    for (BObject *object : objects) {
        const int group = object ? object->objectTypeGroup() : ToolSelection::T_NONE;
        QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
        if (!item || !item->isVisible()
            || (group != ToolSelection::T_PEN && group != ToolSelection::T_LINE
                && group != ToolSelection::T_SHAPE && group != ToolSelection::T_COMPLEX_SHAPE))
            continue;
        // An arrow's head and a stroke's width stand outside the drawn path.
        area |= item->sceneBoundingRect();
    }
    // isNull() needs both sides to be zero, so a flat area 40 wide and 0 high is still announced.
    if (area.isNull())
        return;
    const QRect shown = _view->mapFromScene(area).boundingRect();
    emit objectsDrawn(QRect(_view->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
}

void ViewController::removeFadedLaser(BObject *laser)
{
    if (!laser)
        return;
    // Forgotten first, so a gesture ending later does not try to publish a stroke that is gone.
    _pendingObjectIds.removeAll(laser->objectId());
    BPage *page = _documentManager ? _documentManager->page(laser->pageId()) : nullptr;
    if (!page)
        page = _currentPage;
    if (!page)
        return;
    // The object is deleted below, so the controller must not keep pointing at it.
    if (laser == _currentItem)
        _currentItem = nullptr;
    // A laser stroke is never part of the history: its going is told to peers only.
    publishChanges(BPropertiesList{BObject::deletionProperties(laser->objectId(), page->id())});
    // The stroke is still emitting the signal that brought us here: it goes later.
    QGraphicsItem *item = laser->graphicsItem();
    page->removeObject(laser, false);
    if (item && item->scene())
        item->scene()->removeItem(item);
    if (auto *stroke = dynamic_cast<QObject *>(laser))
        stroke->deleteLater();
    else
        delete laser;
}
