/*
 * Handles what presses, drags and taps do to objects that are already on the page: cutting
 * strokes, cloning a selection, colouring, starting animations and following links. The current
 * page, the selection frame and _currentItem are the shared state, and much of the ordering here
 * keeps those three in step. During an eraser gesture cutStrokesUnder changes the page and
 * collects records in the eraser, and recordEraserGesture later turns them into one undo command.
 * A finished lasso or tap arrives in setSelection, which selects first and only then tries
 * animations and links. Several methods go on without a view, using an identity transform or a
 * scale of 1.
 */
#include "viewcontrollerbase.h"

#include "base/pathgeometry.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bsmartanimation.h"
#include "selection.h"
#include "strokeeraser.h"

#include <QDebug>
#include <QGraphicsItem>

#include <cmath>

namespace {
const QString kTempObject = QStringLiteral("tempObject");
const QString kOne = QStringLiteral("1");
const QString kPageId = QStringLiteral("pageId");
const QString kObjectId = QStringLiteral("objectId");
} // namespace

// The line eraser.

QRectF ViewControllerBase::eraserSquare(const QPointF &centre, int width) const
{
    // The eraser width is given in view pixels, so it is divided by the zoom to keep its size on
    // screen. At scale 2 a width of 30 gives a side of 15 and a half of 7; around (100.4, 50.6)
    // the square then starts at (93, 44).
    const double inverseScale = _view ? _view->viewportTransform().inverted().m11() : 1.0;
    const double side = width * inverseScale;
    const double half = std::trunc(side / 2.0);
    return QRectF(std::round(centre.x()) - half, std::round(centre.y()) - half, side, side);
}

BPropertiesList ViewControllerBase::recordEraserGesture(StrokeEraser *eraser)
{
    if (!eraser)
        return {};
    // Both lists are copied out before clear() empties the eraser for the next gesture. A gesture
    // that cut nothing has no undo records and leaves no command behind.
    const BPropertiesList undoRecords = eraser->undoProperties();
    const BPropertiesList redoRecords = eraser->redoProperties();
    eraser->clear();
    if (undoRecords.isEmpty())
        return {};
    BDocument *document = boardDocument();
    auto *command = document ? new BObjectListUndo(tr("Eraser tool has been used")) : nullptr;
    // The strokes are cut already: the command is bound only after the push, so that the
    // redo the push runs applies nothing.
    if (command && document->pushUndoCommand(command)) {
        command->setDocument(document);
        command->setPropertyLists(undoRecords, redoRecords);
    } else {
        // A refused push leaves the command with this method, so it is freed here; without a
        // document the pointer is null and delete does nothing. The redo records are returned in
        // either case.
        delete command;
    }
    return redoRecords;
}

void ViewControllerBase::cutStrokesUnder(StrokeEraser *eraser, const QRectF &square,
                                         const BObject *skipped)
{
    // Replaces each pen stroke that the eraser really cuts with its remaining pieces. The square
    // only finds candidates: erasePath decides what is cut, and a stroke it reports as uncut stays
    // as it is.
    if (!_currentPage || !eraser)
        return;
    QPainterPath area;
    area.addRect(square);
    const QTransform deviceTransform = _view ? _view->viewportTransform() : QTransform();
    const BObjectList touched = _currentPage->objectsAt(area, Qt::IntersectsItemShape,
                                                        Qt::AscendingOrder, deviceTransform);
    // The loop runs over its own list, so removing strokes and adding pieces does not disturb it,
    // and new pieces are not cut again in the same call.
    for (BObject *object : touched) {
        if (object->objectTypeGroup() != ToolSelection::T_PEN || object == skipped)
            continue;
        auto *stroke = static_cast<BPath *>(object);
        const double z = stroke->zValue();
        bool cut = false;
        // The stroke's path is in item coordinates, so its transform is applied first and the
        // eraser sees it where it lies in the scene.
        const QVector<QPainterPath> pieces
                = eraser->erasePath(stroke->transform().map(stroke->currentPath()), &cut);
        if (!cut)
            continue;
        // This call comes before any piece is made or the stroke is altered, so it still finds the
        // stroke whole and on the page.
        strokeAboutToBeCut(stroke);
        const QPainterPath whole = stroke->currentPath();
        // With no pieces left the loop does nothing, and the stroke is simply removed below.
        for (const QPainterPath &piece : pieces) {
            auto *part = new BPath(*stroke);
            if (stroke->objectType() == ToolSelection::T_PEN_CHINESE_BRUSH
                && piece.elementCount() > 0) {
                // A brush stroke runs from the pen width to the taper width, so a piece needs the
                // widths found at its own two ends. With w = 10, t = 2 and a piece from 0.25 to
                // 0.5 of the stroke, its pen width becomes 8 and its taper width 6.
                const double a = pathPercentAtPoint(whole, piece.elementAt(0));
                const double b
                        = pathPercentAtPoint(whole, piece.elementAt(piece.elementCount() - 1));
                const double w = stroke->penWidth();
                const double t = stroke->taperWidth();
                part->setPenWidth(w + (t - w) * a);
                part->setTaperWidth(w + (t - w) * b);
            }
            part->finishDrawing();
            // The piece is already in scene coordinates.
            part->setTransform(QTransform());
            part->setPath(piece, true);
            part->clearTrackedProperties();
            part->setPageId(_currentPage->id());
            // Both records of a piece carry the tempObject mark, while those of the original
            // stroke do not.
            BProperties created = part->properties(0);
            created.insert(kTempObject, kOne);
            BProperties removal = BObject::deletionProperties(part->objectId(), _currentPage->id());
            removal.insert(kTempObject, kOne);
            // The records mirror each other: undo deletes the pieces and brings back the stroke,
            // redo does the reverse. A stroke cut in two gives three undo records, two deletions
            // followed by the stroke's properties.
            eraser->addUndoProperties(removal);
            eraser->addRedoProperties(created);
            _currentPage->addObject(part);
            // The z value is set after addObject so that this one stands. The fraction is dropped,
            // so pieces of a stroke at 12.7 lie at 12.
            part->setZValue(std::trunc(z));
        }
        // Cleared before the stroke is removed, so that _currentItem cannot go on pointing at it.
        _currentItem = nullptr;
        stroke->clearTrackedProperties();
        BProperties before = stroke->properties(0);
        // The undo record must name a page for the stroke to return to, so the current one is
        // filled in when it is empty.
        if (before.value(kPageId).isEmpty())
            before.insert(kPageId, _currentPage->id());
        eraser->addUndoProperties(before);
        eraser->addRedoProperties(
                BObject::deletionProperties(stroke->objectId(), _currentPage->id()));
        // Removal comes last, because the records above are still read from the stroke.
        _currentPage->removeObject(stroke, true);
    }
}

// Cloning by dragging the selection: the copy moves, the source objects stay.

void ViewControllerBase::addUnrecorded(BObject *object)
{
    // Without a page the object is not taken over and stays with the caller. cloneSelectionForDrag
    // therefore checks the page before it clones anything.
    if (!_currentPage) {
        qDebug() << "Error: page is null!";
        return;
    }
    object->setPageId(_currentPage->id());
    _currentPage->addObject(object);
    _currentItem = object;
}

void ViewControllerBase::dragCloneOnMove(QGraphicsSceneMouseEvent *event)
{
    if (!_mousePressed || !_selectRect)
        return;
    // _cloneStarted makes this happen once per drag: the first move starts the cloning, and later
    // moves skip this block.
    if (_selectRect->isInfiniteCloneArmed() && !_selectRect->selectedObjects().isEmpty()
        && !_cloneStarted) {
        _cloneStarted = true;
        startInfiniteClone();
    }
    // This also runs for the move that has just set the flag, so that first step of the drag is
    // not lost.
    if (_cloneStarted)
        _selectRect->beginExternalMove(event);
}

BObject *ViewControllerBase::cloneSelectionForDrag()
{
    qDebug() << "Infinite cloning...";
    Selection *frame = selection();
    const BObjectList selected = frame->selectedObjects();
    // Returns the object that the drag should move, a single clone or a group of clones, or null
    // when there is nothing to copy or no page. The selected list is a copy, so it outlasts the
    // changes to the frame below.
    if (selected.isEmpty() || !_currentPage)
        return nullptr;
    BObject *copy = nullptr;
    if (selected.size() == 1) {
        qDebug() << "Adding one object";
        BObject *source = selected.first();
        copy = source->clone();
        addUnrecorded(copy);
        // The source's transform is set on the clone, so both have the same one before the drag
        // moves the copy. Either object may be without a graphics item.
        if (copy->graphicsItem() && source->graphicsItem())
            copy->graphicsItem()->setTransform(source->graphicsItem()->transform());
    } else {
        qDebug() << "Adding group of objects";
        BObjectList clones;
        for (BObject *source : selected) {
            BObject *clone = source->clone();
            if (clone->graphicsItem() && source->graphicsItem())
                clone->graphicsItem()->setTransform(source->graphicsItem()->transform());
            addUnrecorded(clone);
            clones.append(clone);
        }
        // The clones must be on the page before they are grouped. If no group comes back, the
        // first clone is handed to the frame instead.
        copy = _currentPage->addGroup(clones);
        if (!copy)
            copy = clones.first();
    }
    qDebug() << "Cloned to the object with id = " << copy->objectId();
    // The opacity is restored while the sources are still in the frame; then they leave it and the
    // copy takes their place.
    frame->restoreSelectedCloneOpacity();
    frame->removeSelectedItems();
    frame->addObject(copy, false);
    // addUnrecorded left _currentItem at the last clone, so for a group it has to be set again.
    _currentItem = copy;
    return copy;
}

// Border fill: the topmost line or shape under the point takes the colour.

void ViewControllerBase::fillBorderAt(const QPointF &pos, const QColor &color)
{
    if (!_currentPage)
        return;
    // A small circle rather than a bare point gives thin lines one scene unit of tolerance on each
    // side.
    QPainterPath spot;
    spot.addEllipse(pos, 1.0, 1.0);
    const QTransform device = _view ? _view->viewportTransform() : QTransform();
    BObjectList found
            = _currentPage->objectsAt(spot, Qt::IntersectsItemShape, Qt::AscendingOrder, device);
    if (found.isEmpty()) {
        qDebug() << "Info: border fill no items at pos" << pos;
        return;
    }
    // A group is looked into: its pieces under the point take its place at the end.
    BObjectList candidates;
    BObjectList fromGroups;
    for (BObject *object : qAsConst(found)) {
        if (object->objectType() != ToolSelection::T_GROUP) {
            candidates.append(object);
            continue;
        }
        const BObjectList children = static_cast<BGroup *>(object)->allChildren();
        for (BObject *child : children) {
            QGraphicsItem *item = child->graphicsItem();
            // Group children are tested by their bounding rectangle, not their outline, so a point
            // beside a diagonal line can still pick that line.
            if (item && item->sceneBoundingRect().contains(pos))
                fromGroups.append(child);
        }
    }
    candidates.append(fromGroups);
    BObject *target = nullptr;
    for (BObject *object : qAsConst(candidates)) {
        const int group = object->objectTypeGroup();
        // Pen strokes and complex shapes can take the colour too; objects of other groups are
        // passed over even when they lie on top.
        if (group != ToolSelection::T_PEN && group != ToolSelection::T_LINE
            && group != ToolSelection::T_SHAPE && group != ToolSelection::T_COMPLEX_SHAPE)
            continue;
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        // The strict comparison keeps the earlier candidate on equal z values: with 3, 5 and 5 the
        // first 5 wins. Group children stand at the end of the list and so lose such ties.
        if (!target || item->zValue() > target->graphicsItem()->zValue())
            target = object;
    }
    if (!target) {
        qDebug() << "Info: border fill unable to find shape object under mouse";
        return;
    }
    target->setPenColor(color);
    target->graphicsItem()->update();
    requestObjectPropertiesChanged(target);
}

// Click animations and taps.

bool ViewControllerBase::startObjectAnimation(BObject *object, int trigger, BProperties &properties)
{
    // True means that properties holds a record of a change, which may be a start or a stop. On
    // false nothing was started or stopped.
    if (!object) {
        qDebug() << "object is null";
        return false;
    }
    // The cast gives null both for an object without an animation and for an animation of another
    // kind.
    auto *animation = dynamic_cast<BSmartAnimation *>(object->animation());
    if (!animation) {
        qDebug() << "animation is null";
        return false;
    }
    if (animation->type() == BSmartAnimation::NoType) {
        qDebug() << "animation type is NoType" << animation->type();
        return false;
    }
    // An animation that repeats until clicked accepts a call with a different trigger, because the
    // same call must also be able to stop it.
    const bool untilClicked = animation->repeat() == BSmartAnimation::UntilClicked;
    if (animation->trigger() != trigger && !untilClicked) {
        qDebug() << "animation trigger is different:" << animation->trigger() << trigger;
        return false;
    }
    // The second call ends such an animation, and the record then describes the stop instead of a
    // start.
    if (untilClicked && animation->isRunning()) {
        animation->stop();
        properties = object->stopAnimationProperties();
        return true;
    }
    // Peers are told of a start only when one happened here.
    if (!animation->start(BSmartAnimation::Trigger(trigger))) {
        properties.clear();
        return false;
    }
    properties = object->animationProperties();
    return true;
}

BPropertiesList ViewControllerBase::startObjectAnimations(const BObjectList &objects, int trigger)
{
    BPropertiesList records;
    for (BObject *object : objects) {
        BProperties record;
        if (startObjectAnimation(object, trigger, record))
            records.append(record);
    }
    // Deselecting waits until each object has had its turn, so the list being walked above is not
    // affected by changes to the selection. Records without an object id are skipped here but
    // still returned.
    for (const BProperties &record : qAsConst(records)) {
        const QString id = record.value(kObjectId);
        if (id.isEmpty() || !_currentPage)
            continue;
        // A running animation is not framed by the selection.
        BObject *object = _currentPage->objectById(id);
        if (object && object->graphicsItem())
            object->graphicsItem()->setSelected(false);
    }
    return records;
}

void ViewControllerBase::setSelection(QPainterPath path)
{
    qDebug() << "setSelection" << path.elementCount();
    // The lasso has done its work, so it is let go; an object of another type in _currentItem is
    // kept.
    if (_currentItem && _currentItem->objectType() == ToolSelection::T_SELECTION)
        _currentItem = nullptr;
    Selection *frame = selection();
    frame->removeSelectedItems();
    if (!_currentPage)
        return;
    const QTransform deviceTransform = _view ? _view->viewportTransform() : QTransform();
    _currentPage->selectInPath(path, Qt::IntersectsItemShape, deviceTransform);
    frame->selectFromPage(_currentPage, true);

    // A tap is a path of at most two elements, such as a move and one line; a real lasso has more.
    // An empty path also counts as a tap, with the point at the origin.
    const bool click = path.elementCount() <= 2;
    const QPointF point = path.elementCount() > 0 ? QPointF(path.elementAt(0)) : QPointF();
    if (!click && _view)
        frame->selectLockMarkersInArea(_view->transform().inverted().map(path));
    if (click) {
        // A hidden frame means the tap selected nothing, so a locked object may lie there and is
        // looked for through its marker.
        if (!frame->isVisible()) {
            frame->toggleLockMarkerAt(point);
            if (frame->hasLockedObjects()) {
                // The lock selection is cleared only when an animation started. Otherwise it
                // stays, and the link test below still finds the locked object.
                if (startClickAnimations(frame->lockedSelectedObjects(), BSmartAnimation::Click))
                    frame->clearLockSelections();
                else
                    qDebug() << "Unable to start animation on Click for locked object";
            }
        }
        // A tap starts an animation only for a single selected object, and the frame then goes
        // away so that it does not cover the running animation.
        if (frame->selectedObjects().size() == 1
            && startClickAnimations(frame->selectedObjects(), BSmartAnimation::Click))
            frame->removeSelectedItems();
        // A locked object cannot be selected, so a tap on it follows its link at once.
        if (frame->selectedObjects().isEmpty() && frame->lockedSelectedObjects().size() == 1) {
            frame->updateHyperlink(point);
            if (frame->hasHyperlink()) {
                followLink(frame->hyperlink(), frame->hyperlinkKind());
                return;
            }
        }
    }
    // A tap passes its position, so the link can depend on the spot that was hit; a lasso has no
    // such spot and passes a null point.
    if (frame->selectedObjects().size() == 1)
        frame->updateHyperlink(click ? point : QPointF());
}

// Presses and the frame.

ViewControllerBase::FramePress ViewControllerBase::pressFrame(const QPointF &scenePos)
{
    // Sorts a press into three cases, and the order matters: the visible frame comes first, then
    // lock markers, then the rest of the board. Only the last case gives up the whole selection.
    Selection *frame = selection();
    if (frame->isVisible() && frame->contains(frame->mapFromScene(scenePos))) {
        qDebug() << "- Selection clicked fall back - return false";
        if (!frame->selectedObjects().isEmpty())
            _currentItem = frame->selectedObjects().first();
        return PressOnFrame;
    }
    if (frame->toggleLockMarkersAt(scenePos)) {
        // After a marker has been toggled the frame is emptied and filled again from the page, so
        // that it matches what the page now holds as selected.
        frame->removeSelectedItems();
        if (_currentPage)
            frame->selectFromPage(_currentPage, true);
        qDebug() << "--- Lock icon clicked";
        emit isItemSelected(true);
        return PressOnLockMarker;
    }
    frame->clearLockSelections();
    // The signal is sent only when a frame was visible, so presses on an empty board do not report
    // a lost selection again.
    if (frame->isVisible()) {
        frame->removeSelectedItems();
        emit isItemSelected(false);
    }
    return PressElsewhere;
}

bool ViewControllerBase::fillShapeUnder(const QPointF &scenePoint, const QColor &color)
{
    // False makes startObjectAtPress go on and create a fill layer instead.
    if (!Settings::instance()->fillToolFillItems || !_view)
        return false;
    const BObjectList under = objectsAtViewPoint(_view->mapFromScene(scenePoint));
    BObject *top = under.isEmpty() ? nullptr : BPage::topmostObject(under);
    // Only the topmost object counts: a shape covered by a text is not recoloured.
    if (!top || top->objectTypeGroup() != ToolSelection::T_SHAPE)
        return false;
    top->setBrushColor(color);
    if (QGraphicsItem *item = top->graphicsItem())
        item->update();
    requestObjectPropertiesChanged(top);
    return true;
}

void ViewControllerBase::textEditHide()
{
    if (!_selectRect)
        return;
    const BObjectList selected = _selectRect->selectedObjects();
    if (selected.isEmpty())
        return;
    if (selected.size() > 1)
        qDebug() << "Text Edit Hide: error selection has more then one object.";
    for (BObject *object : selected) {
        auto *text = dynamic_cast<BText *>(object);
        if (!text)
            continue;
        // Null stands for the selected objects.
        if (text->isModified())
            requestObjectPropertiesChanged(nullptr);
        // The first text object ends the search whether or not it was modified, so at most one
        // change request is sent.
        break;
    }
    // The selection is dropped even when it held no text. This has to come after the request
    // above, which refers to the selected objects.
    _selectRect->removeSelectedItems();
}

double ViewControllerBase::zoom() const
{
    return _view ? _view->zoom() : 1.0;
}

QPoint ViewControllerBase::mapSceneToGlobal(const QPointF &scenePoint) const
{
    // Without a view there is no screen position to work out, so the scene point is returned,
    // merely rounded.
    if (!_view)
        return scenePoint.toPoint();
    // mapFromScene gives viewport coordinates, so the viewport and not the view must do the
    // mapping to the screen.
    return _view->viewport()->mapToGlobal(_view->mapFromScene(scenePoint));
}

void ViewControllerBase::restoreObjectParent(BObject *object)
{
    if (_currentPage && object)
        _currentPage->restoreParent(object);
}

QObject *ViewControllerBase::controllerObject() const
{
    // The method is const but hands out a plain QObject pointer, so constness is cast away here.
    return const_cast<ViewControllerBase *>(this);
}
