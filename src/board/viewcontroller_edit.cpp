/*
 * Carries out the edit commands on the selected objects: clipboard, delete, clone, mirror,
 * reversal, markers and locks. A typical command takes a list from currentSelection, changes the
 * objects or makes copies, then hands the whole list to requestObjectPropertiesChanged, so the
 * change has to be complete before that call. Cut instead records the removal while the objects
 * are still on the page. commitEditStep turns ready-made undo and redo records into one history
 * step and publishes the redo side.
 */
#include "viewcontroller.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/objectclipboard.h"
#include "model/smartanimationinterface.h"
#include "records/toolselection.h"
#include "selection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QRandomGenerator>

#include <memory>

namespace {
// Height of the classic menu bar that covers the top of the view, before ui scaling.
constexpr double kClassicMenuHeight = 65.0;
// Clones land 5 to 20 scene units right of and below their source.
constexpr int kCloneShiftMinimum = 5;
// bounded() leaves out its upper limit, so 16 yields 0 to 15, and 5 + 15 gives the largest shift
// of 20.
constexpr int kCloneShiftRange = 16;
constexpr int kMarkerCentre = 0;
constexpr int kMarkerRadius = 1;
constexpr int kMarkerInscribed = 2;

// Where the source stands without a running animation's temporary transform.
QTransform restingTransform(const BObject *source, const BObject *copy)
{
    const SmartAnimationInterface *animation = source->animation();
    // The animation's starting transform counts only if the copy has an animation too and the
    // source's is running. Otherwise the present scene transform is used, or identity when there
    // is no item.
    if (copy->animation() && animation && animation->isRunning())
        return animation->initialTransform();
    const QGraphicsItem *item = source->graphicsItem();
    return item ? item->sceneTransform() : QTransform();
}

// Each QTransform call applies before the ones already made, so points are moved to the origin,
// flipped, then moved back. With centre (100, 50) and vertical false, x becomes 200 - x: (130, 70)
// lands on (70, 70). With vertical true, y becomes 100 - y and x stays.
QTransform flipAbout(QPointF centre, bool vertical)
{
    QTransform flip;
    flip.translate(centre.x(), centre.y());
    flip.scale(vertical ? 1 : -1, vertical ? -1 : 1);
    flip.translate(-centre.x(), -centre.y());
    return flip;
}
} // namespace

ObjectClipboard *ViewController::createObjectClipboard()
{
    auto *clipboard = new ObjectClipboard(this);
    connect(clipboard, &ObjectClipboard::pasteAvailable, this, &ViewController::pasteAvailable,
            Qt::UniqueConnection);
    connect(clipboard, &ObjectClipboard::pasteNotAvailable, this,
            &ViewController::pasteNotAvailable, Qt::UniqueConnection);
    return clipboard;
}

// Empty when there is no selection frame, so a caller that got a non-empty list may use
// _selectRect without testing it. The list is returned by value and does not change when the frame
// is emptied.
BObjectList ViewController::currentSelection() const
{
    return _selectRect ? _selectRect->selectedObjects() : BObjectList();
}

void ViewController::commitEditStep(const QString &text, const BPropertiesList &undoRecords,
                                    const BPropertiesList &redoRecords)
{
    if (BDocument *document = currentDocument()) {
        auto *command = new BObjectListUndo(text);
        // Refused while recording is off; the change is still published.
        std::unique_ptr<BObjectListUndo> unpushed(command);
        // Once the push succeeds the document owns the command, so the guard lets go. If refused,
        // the guard deletes it at the end of this block, which keeps the raw pointer valid for the
        // two calls below in both cases.
        if (document->pushUndoCommand(command))
            unpushed.release();
        command->setDocument(document);
        command->createUndoPoint(undoRecords, redoRecords);
    }
    // Outside the document test, so the change is published even when there is no document to hold
    // a history.
    publishChanges(redoRecords);
}

// Takes the list by value because null entries are stripped from it before the overload that needs
// a page sees it. Without a current page nothing is recorded.
void ViewController::recordObjectsRemoved(BObjectList objects)
{
    objects.removeAll(nullptr);
    if (_currentPage && !objects.isEmpty())
        recordObjectsRemoved(_currentPage, objects);
}

// Scene position of the view's top left corner, or (0, 0) without a view. In classic mode the
// point moves down past the menu bar: a uiScale of 2 adds 130 to y.
QPointF ViewController::insertOrigin() const
{
    if (!_view)
        return QPointF(0, 0);
    QPointF origin = _view->mapToScene(QPoint(0, 0));
    const Settings *settings = Settings::instance();
    if (settings->classicMode)
        origin.ry() += kClassicMenuHeight * settings->uiScale;
    return origin;
}

// Clipboard.

void ViewController::itemCut()
{
    // The list is fetched before the frame is emptied. If nothing is selected now, the last
    // remembered selection is cut instead.
    BObjectList objects = currentSelection();
    if (!objects.isEmpty())
        _selectRect->removeSelectedItems();
    else if (_selectRect)
        objects = _selectRect->lastSelectedObjects();
    // A remembered selection may name objects that have left the page since.
    BObjectList onPage;
    // Membership is tested by comparing pointers, so a remembered entry is not dereferenced until
    // it is known to be on the current page.
    for (BObject *object : qAsConst(objects)) {
        if (_currentPage && _currentPage->objects().contains(object))
            onPage.append(object);
    }
    if (onPage.isEmpty())
        return;
    // Recorded before the loop below takes the objects off the page.
    recordObjectsRemoved(_currentPage, onPage);
    stopHyperLinkPlayback(onPage);
    stopVideos(onPage);
    for (BObject *object : qAsConst(onPage)) {
        stopAnimation(object);
        if (object == _currentItem)
            _currentItem = nullptr;
        _currentPage->takeObject(object);
    }
    // The objects were taken off the page but not deleted; the clipboard receives the very same
    // ones.
    _objectClipboard->cutObjects(onPage);
}

void ViewController::itemCopy()
{
    // Uses the same fallback and page test as itemCut, but leaves the page and the frame as they
    // are.
    BObjectList objects = currentSelection();
    if (objects.isEmpty() && _selectRect)
        objects = _selectRect->lastSelectedObjects();
    BObjectList onPage;
    for (BObject *object : qAsConst(objects)) {
        if (_currentPage && _currentPage->objects().contains(object))
            onPage.append(object);
    }
    if (!onPage.isEmpty())
        _objectClipboard->copyObjects(onPage, true);
}

void ViewController::itemPaste()
{
    // Asked before paste() runs, so the answer cannot be altered by the paste itself.
    const bool fromOtherProgram = _objectClipboard->isFromOtherProgram();
    const BObjectList pasted = _objectClipboard->paste(_currentPage, insertOrigin());
    if (pasted.isEmpty())
        return;
    placePasted(pasted, fromOtherProgram);
    for (BObject *object : pasted)
        object->recordCreationTime();
    requestObjectPropertiesChanged(pasted);
    // What the teacher does next (move it, restyle it) is meant for the copy, not the original.
    Selection *frame = selection();
    // Emptied first so that the frame ends up holding the pasted objects alone.
    frame->removeSelectedItems();
    for (BObject *object : pasted)
        frame->addObject(object, false);
}

// Moves the pasted objects as one group, or leaves them where they are. Content from another
// program is placed anew even if it is already in view; the board's own objects are moved only if
// their joint bounds are not wholly inside the shown area.
void ViewController::placePasted(const BObjectList &pasted, bool fromOtherProgram)
{
    QRectF bounds;
    for (BObject *object : pasted) {
        if (QGraphicsItem *item = object->graphicsItem())
            bounds |= item->sceneBoundingRect();
    }
    // A copy of the board's own objects stays a step beside its original while that is in
    // view, also where the classic bar lies over it, as the original does.
    const QRectF shown = shownPageArea();
    if (bounds.isEmpty() || shown.isEmpty() || (!fromOtherProgram && shown.contains(bounds)))
        return;
    // One shift serves the whole group, which keeps its arrangement. If the bounds start at (40,
    // 30) and the chosen corner is (300, 200), every item moves by (260, 170).
    const QPointF shift
            = placementTopLeft(viewportCentre(), bounds.size(), pasted) - bounds.topLeft();
    for (BObject *object : pasted) {
        // Multiplying on the right applies the shift after the item's own transform, so an item
        // scaled by 2 still moves by the plain shift and not twice as far.
        if (QGraphicsItem *item = object->graphicsItem())
            item->setTransform(item->transform() * QTransform::fromTranslate(shift.x(), shift.y()));
    }
}

void ViewController::itemPasteFromDesktop()
{
    if (!_currentPage || _objectClipboard->documentObjectCount() == 0)
        return;
    // Pasted at a fixed origin; unlike itemPaste, no placement step follows and the frame is not
    // refilled here.
    const BObjectList pasted = _objectClipboard->pasteFromDesktop(_currentPage, QPointF(0, 0));
    if (!pasted.isEmpty())
        requestObjectPropertiesChanged(pasted);
}

void ViewController::itemCopyToDocument()
{
    // Works on the live selection alone, without falling back to the last remembered one as
    // itemCopy does.
    const BObjectList objects = currentSelection();
    if (!objects.isEmpty())
        _objectClipboard->copyToDocument(objects);
}

void ViewController::checkOsClipboard()
{
    _objectClipboard->osClipboardChanged();
}

// Removal and copies.

void ViewController::itemDelete()
{
    const BObjectList objects = currentSelection();
    if (objects.isEmpty() || !_currentPage)
        return;
    // Animations are stopped while their objects are still on the page.
    stopAnimations(objects);
    removeObjectsFromPage(_currentPage, objects);
    _selectRect->hideFrame();
}

void ViewController::itemClone()
{
    BObjectList copies;
    for (BObject *object : currentSelection()) {
        if (!object) {
            qDebug() << "Null object pased to duplicate";
            continue;
        }
        BObject *copy = object->clone();
        if (!copy) {
            qDebug() << "Error: Duplicate is NULL, error!";
            continue;
        }
        // Drawn anew for each object, so the clones of a group may shift by different amounts.
        const int dy
                = kCloneShiftMinimum + int(QRandomGenerator::global()->bounded(kCloneShiftRange));
        const int dx
                = kCloneShiftMinimum + int(QRandomGenerator::global()->bounded(kCloneShiftRange));
        // The copy's transform is replaced, and the shift comes after the resting transform, so it
        // counts in scene units. A source at (100, 100) with a shift of 7 and 12 gives a clone at
        // (107, 112), whatever its scale.
        if (QGraphicsItem *item = copy->graphicsItem())
            item->setTransform(restingTransform(object, copy) * QTransform::fromTranslate(dx, dy));
        addToCurrentPage(copy, true);
        copies.append(copy);
    }
    // Requested once after the loop, so all the clones travel in one list.
    if (!copies.isEmpty())
        requestObjectPropertiesChanged(copies);
}

void ViewController::toggleInfiniteClone()
{
    selection()->toggleInfiniteClone();
}

// Mirror and reversal.

void ViewController::itemMirrored()
{
    if (!currentSelection().isEmpty())
        _selectRect->setMirrorMode(true);
}

void ViewController::itemReversal()
{
    if (!currentSelection().isEmpty())
        _selectRect->setReversalMode(true);
}

// Mirrors about the frame's top edge, so copies land above their originals. With that edge at y
// 100, an object from 120 to 150 gets a copy from 50 to 80. A vertical flip uses only the y of the
// point, so either top corner would do.
void ViewController::itemMirroredUp()
{
    if (_selectRect)
        mirrorCopies(currentSelection(), _selectRect->sceneBoundingRect().topLeft(), true);
}

void ViewController::itemMirroredBottom()
{
    if (_selectRect)
        mirrorCopies(currentSelection(), _selectRect->sceneBoundingRect().bottomLeft(), true);
}

// Here the x of the point counts: the left edge is the axis, and copies land to the left of the
// frame.
void ViewController::itemMirroredLeft()
{
    if (_selectRect)
        mirrorCopies(currentSelection(), _selectRect->sceneBoundingRect().topLeft(), false);
}

void ViewController::itemMirroredRight()
{
    if (_selectRect)
        mirrorCopies(currentSelection(), _selectRect->sceneBoundingRect().topRight(), false);
}

void ViewController::mirrorCopies(BObjectList objects, QPointF point, bool vertical)
{
    // One flip is shared by all the copies, so the group is mirrored as a whole and not object by
    // object.
    const QTransform flip = flipAbout(point, vertical);
    BObjectList copies;
    for (BObject *object : qAsConst(objects)) {
        if (!object) {
            qDebug() << "Null object pased to duplicate";
            continue;
        }
        BObject *copy = object->clone();
        if (!copy) {
            qDebug() << "Duplicate is NULL, error!";
            continue;
        }
        QGraphicsItem *source = object->graphicsItem();
        if (QGraphicsItem *item = copy->graphicsItem())
            item->setTransform((source ? source->sceneTransform() : QTransform()) * flip);
        addToCurrentPage(copy, true);
        copies.append(copy);
    }
    if (!copies.isEmpty())
        requestObjectPropertiesChanged(copies);
}

// Changes the objects in place and reports nothing; the callers refresh the frame and request the
// change afterwards. Null entries and objects without a graphics item are skipped.
void ViewController::flipObjects(BObjectList objects, bool vertical, QPointF centre)
{
    const QTransform flip = flipAbout(centre, vertical);
    for (BObject *object : qAsConst(objects)) {
        if (QGraphicsItem *item = object ? object->graphicsItem() : nullptr)
            item->setTransform(item->transform() * flip);
    }
}

void ViewController::itemReversalVertical()
{
    const BObjectList objects = currentSelection();
    if (objects.isEmpty())
        return;
    // The centre is that of all the selected objects together, so they also trade places: in a
    // group from y 10 to 110, an object at 10 to 30 moves to 90 to 110.
    flipObjects(objects, true, _selectRect->objectsRect().center());
    // The frame is refreshed after the flip, since the objects' outlines may have moved.
    _selectRect->updateContentRect();
    requestObjectPropertiesChanged(objects);
}

void ViewController::itemReversalHorizontal()
{
    const BObjectList objects = currentSelection();
    if (objects.isEmpty())
        return;
    flipObjects(objects, false, _selectRect->objectsRect().center());
    _selectRect->updateContentRect();
    requestObjectPropertiesChanged(objects);
}

// Shape markers.

void ViewController::itemCenter()
{
    toggleShapeMarker(kMarkerCentre);
}

void ViewController::itemRadius()
{
    toggleShapeMarker(kMarkerRadius);
}

void ViewController::itemInscribed()
{
    toggleShapeMarker(kMarkerInscribed);
}

void ViewController::toggleShapeMarker(int kind)
{
    const BObjectList objects = currentSelection();
    if (objects.isEmpty())
        return;
    // Toggled before the change is requested, so the request finds the markers in their new state.
    _selectRect->toggleShapeMarker(kind);
    // Only shapes carry markers; the others changed nothing to record.
    BObjectList shapes;
    for (BObject *object : objects) {
        if (object->objectTypeGroup() == ToolSelection::T_SHAPE)
            shapes.append(object);
    }
    if (!shapes.isEmpty())
        requestObjectPropertiesChanged(shapes);
}

// Locks and selection.

void ViewController::itemLock()
{
    const BObjectList objects = currentSelection();
    if (objects.isEmpty())
        return;
    // The list was copied beforehand, so the request below names the same objects whatever locking
    // does to the selection.
    _selectRect->lockSelectedObjects();
    requestObjectPropertiesChanged(objects);
}

void ViewController::itemSelectAll()
{
    if (!_currentPage)
        return;
    Selection *frame = selection();
    frame->removeSelectedItems();
    for (BObject *object : _currentPage->objects()) {
        if (QGraphicsItem *item = object->graphicsItem())
            item->setSelected(true);
    }
    // Comes last, once the old selection is cleared and the page's graphics items have been marked
    // as selected.
    frame->selectFromPage(_currentPage, true);
}

void ViewController::itemAddToResources()
{
    // Adding page objects to the resource bank is not offered.
    qDebug() << Q_FUNC_INFO;
}
