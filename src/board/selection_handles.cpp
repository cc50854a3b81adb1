/*
 * Turns mouse, hover and focus events on the selection frame into changes of the selected objects.
 * A press decides the gesture and records it in rotating, resizing, resizeHandle and lastScenePos;
 * each move then resizes, rotates or shifts the objects, and a release settles which parent they
 * end up under. Rotating and scaling store their factors as item data, let bakeItemTransform()
 * fold them into the item's transform and finish with updateContentRect(). A plain move instead
 * shifts objects and frame by the same distance, and the frame is measured afresh on release.
 */
#include "selection.h"

#include "classiccontextmenu.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "objects/bmindmap.h"
#include "objects/chart.h"
#include "objects/dropshandlingitem.h"
#include "selectionmenu.h"
#include "selectiontexteditor.h"
#include "viewcontroller.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineF>
#include <QMenu>
#include <QTimer>
#include <QtMath>

namespace {
constexpr int kBadgeClickDelayMs = 50;
// Both values are degrees: a free angle from 40 to 50 is drawn to 45.
constexpr double kSnapStep = 45.0;
constexpr int kSnapRange = 5;
// Sizes are compared with a little slack: w · (1 / w) may fall one ulp short of one.
constexpr double kMinimumSize = 1.0 - 1e-9;

bool isAnimating(const BObject *object)
{
    return object->animation() && object->animation()->isRunning();
}

// Corrects by one turn at most, so the input must lie between -360 and 720: -10 becomes 350 and
// 360 becomes 0. The callers keep to this by subtracting at most one turn from an angle that was
// already wrapped.
double wrapDegrees(double angle)
{
    if (angle < 0)
        angle += 360.0;
    else if (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

DropsHandlingItem *acceptingDropTarget(QGraphicsItem *item)
{
    auto *target = dynamic_cast<DropsHandlingItem *>(item);
    return target && target->acceptsDrops ? target : nullptr;
}

// Walks the whole tree below the object. Children are visited even when their parent has no
// graphics item.
void collectObjectItems(BObject *object, QList<QGraphicsItem *> &items)
{
    if (QGraphicsItem *item = object->graphicsItem())
        items.append(item);
    for (BObject *child : object->childObjects())
        collectObjectItems(child, items);
}
} // namespace

// Applies the scale and rotation waiting in the item's data around the given centre, then sets
// them back to neutral so that a second call changes nothing. Missing or unreadable data counts as
// scale 1 and rotation 0.
void Selection::bakeItemTransform(QGraphicsItem *item, const QPointF &centre)
{
    if (!item)
        return;
    bool ok = false;
    double sx = item->data(ToolSelection::ID_SXFACTOR).toDouble(&ok);
    if (!ok)
        sx = 1.0;
    double sy = item->data(ToolSelection::ID_SYFACTOR).toDouble(&ok);
    if (!ok)
        sy = 1.0;
    double degrees = item->data(ToolSelection::ID_ROT).toDouble(&ok);
    if (!ok)
        degrees = 0.0;
    // QTransform puts each new operation in front of the earlier ones, so a point is first moved
    // by -centre, then scaled, rotated and moved back. With the centre at x = 100 and sx = 2, x =
    // 110 goes to 10, 20 and then 120. Multiplying on the right applies the step after the item's
    // existing transform.
    QTransform step;
    step.translate(centre.x(), centre.y());
    step.rotate(degrees, Qt::ZAxis);
    step.scale(sx, sy);
    step.translate(-centre.x(), -centre.y());
    item->setTransform(item->transform() * step);
    item->setData(ToolSelection::ID_SXFACTOR, 1.0);
    item->setData(ToolSelection::ID_SYFACTOR, 1.0);
    item->setData(ToolSelection::ID_ROT, 0.0);
}

void Selection::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    ensureIcons();
    qDebug() << "Selection: mouse press";
    // A release can return early and leave these flags set, so each press starts by clearing them.
    rotating = false;
    resizing = false;
    // A marker for locked objects takes no part in dragging; a press only toggles markers at that
    // point.
    if (isLockMarker) {
        toggleLockMarkersAt(event->scenePos());
        return;
    }
    if (infiniteClone) {
        const QRectF r = objectsRect();
        const QRectF cloneArea(r.right() - int(cloneIcon.width() / 2),
                               r.top() - int(cloneIcon.height() / 2), cloneIcon.width(),
                               cloneIcon.height());
        if (cloneArea.contains(event->pos()))
            toggleInfiniteClone();
    }
    if (editTextMode)
        return;

    const QPointF p = event->pos().toPoint();
    const auto hit = [this, &p](int key) { return handleRects.value(key).contains(p); };
    // The click is announced through a timer, after this handler has returned. The press is not
    // used up here and still runs through the checks below.
    if (badgeVisible && hit(Badge)) {
        if (!_hyperLink.isEmpty())
            QTimer::singleShot(kBadgeClickDelayMs, this, &Selection::deferredHyperlinkClick);
        event->accept();
    }
    if (reversalMode) {
        const bool vertical = hit(ReversalVertical);
        const bool horizontal = hit(ReversalHorizontal);
        if (vertical)
            emit reversalVertical();
        if (horizontal)
            emit reversalHorizontal();
        // A press beside both icons ends the mode and brings the command column back. Since the
        // flag is then false, the same press can already start an ordinary drag further down.
        if (!vertical && !horizontal) {
            reversalMode = false;
            mirrorMode = false;
            updateContentRect();
            if (_selectionMenu)
                _selectionMenu->showSelectionMenu();
        }
    } else if (mirrorMode) {
        bool any = false;
        if (hit(MirrorUp)) {
            emit mirroredUp();
            any = true;
        }
        if (hit(MirrorRight)) {
            emit mirroredRight();
            any = true;
        }
        if (hit(MirrorDown)) {
            emit mirroredBottom();
            any = true;
        }
        if (hit(MirrorLeft)) {
            emit mirroredLeft();
            any = true;
        }
        if (!any) {
            reversalMode = false;
            mirrorMode = false;
            updateContentRect();
        }
    }
    if (hit(Rotate))
        rotating = true;
    // The loop does not stop at the first hit, so where handles overlap the later key in this list
    // wins: a point on both TopLeft and Right resizes from the right.
    for (int key : {TopLeft, BottomRight, BottomLeft, Top, Bottom, Left, Right}) {
        if (hit(key)) {
            resizeHandle = key;
            resizing = true;
        }
    }
    if (snapToggleRect.contains(p)) {
        Settings::instance()->rotationSnap = !Settings::instance()->rotationSnap;
        update();
    }
    if (!reversalMode && !mirrorMode)
        dimObjectsForDrag();
    // The next drag must start without targets from the last one, and its first distance is
    // measured from this press.
    dropTargets.clear();
    moved = false;
    lastScenePos = event->scenePos();
    QGraphicsItem::mousePressEvent(event);
}

void Selection::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (isLockMarker)
        return;
    positionMenus();
    positionMediaControls();
    if (_textEditUi && _textEditUi->barWidget() && _textEditUi->barWidget()->isVisible())
        _textEditUi->moveTo(mapToView(boundingRect().bottomLeft()));

    // Resizing is tested before rotating, so it wins when a press hit both kinds of handle.
    if (resizing) {
        resizeObjects(event->lastPos(), event->pos());
        return;
    }
    if (rotating) {
        const QPointF c = contentRect.center().toPoint();
        const QPointF p = event->pos().toPoint();
        const QPointF q = event->lastPos().toPoint();
        // angleTo() counts counter-clockwise from the present pointer line to the previous one and
        // gives 0 to 360. A clockwise move of 10 degrees yields 10, a counter-clockwise one 350,
        // which has the same effect as -10.
        const double turn = QLineF(c, p).angleTo(QLineF(c, q));
        freeAngle = wrapDegrees(freeAngle - turn);
        double step = turn;
        // freeAngle follows the pointer while rotation holds what the objects really show. Near a
        // multiple of 45 the step becomes the exact difference: with freeAngle 43 and rotation 40,
        // floor(48 / 45) is 1, so step is 40 - 45 = -5 and rotation lands on 45. At 47 the step is
        // 0 and the objects hold still.
        if (Settings::instance()->rotationSnap) {
            const int m = int(freeAngle) % int(kSnapStep);
            if (m <= kSnapRange || kSnapStep - m <= kSnapRange)
                step = rotation - kSnapStep * std::floor((freeAngle + kSnapRange) / kSnapStep);
        }
        rotation = wrapDegrees(rotation - step);
        rotateObjectsBy(step);
        return;
    }

    const QPointF delta = event->scenePos() - lastScenePos;
    // The position is stored even when nothing may be moved, so a later distance never includes
    // motion that was ignored.
    lastScenePos = event->scenePos();
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (!editTextMode && leftHeld) {
        // A table with an active cell keeps its place; tables report that once they exist.
        moveObjectsBy(delta);
        moved = true;
        const QList<QGraphicsItem *> candidates = dragCandidates(event->scenePos(), true);
        // Targets under the pointer are told on each move, not just on the first. Those of the
        // previous move that are no longer under it are then told that the selection left.
        for (QGraphicsItem *item : candidates) {
            if (DropsHandlingItem *target = acceptingDropTarget(item))
                target->dragEnterSelection(this, event->scenePos());
        }
        for (QGraphicsItem *item : qAsConst(dropTargets)) {
            if (candidates.contains(item))
                continue;
            if (DropsHandlingItem *target = acceptingDropTarget(item))
                target->dragLeaveSelection(this, event->scenePos());
        }
        dropTargets = candidates;
    }
    if (leftHeld && (flags() & ItemIsMovable)) {
        // moveObjectsBy() skips animated objects, so the frame stays put when all of them are
        // animating. One object at rest is enough for it to follow.
        bool allAnimating = !_selectedObjects.isEmpty();
        for (BObject *object : qAsConst(_selectedObjects))
            allAnimating = allAnimating && isAnimating(object);
        if (allAnimating)
            return;
        // The clone outline is drawn from objectsRect(), which already includes the move; a
        // translation of the frame would count it twice.
        if (infiniteClone) {
            updateContentRect();
            positionMenus();
        } else {
            setTransform(transform() * QTransform::fromTranslate(delta.x(), delta.y()));
        }
    }
}

QList<QGraphicsItem *> Selection::dragCandidates(const QPointF &scenePoint,
                                                 bool withChildObjects) const
{
    // The items of the view that shows this frame: a split board's drag never reaches into
    // the main board's page.
    QGraphicsView *view = boardView();
    if (!view)
        return {};
    // The view lists items from the topmost down, and removing entries keeps that order, so the
    // first accepting item is the one on top. The frame, its children and the selected objects are
    // taken out because they lie under the pointer during a drag and would otherwise be found as
    // targets themselves.
    QList<QGraphicsItem *> candidates = view->items(view->mapFromScene(scenePoint));
    QList<QGraphicsItem *> excluded{const_cast<Selection *>(this)};
    excluded += childItems();
    for (BObject *object : _selectedObjects) {
        if (withChildObjects)
            collectObjectItems(object, excluded);
        else if (QGraphicsItem *item = object->graphicsItem())
            excluded.append(item);
    }
    for (QGraphicsItem *item : qAsConst(excluded))
        candidates.removeAll(item);
    return candidates;
}

void Selection::moveObjectsBy(const QPointF &delta)
{
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || isAnimating(object))
            continue;
        // The shift is multiplied on the right so that it is applied after the item's own scale
        // and rotation, which therefore do not distort the distance.
        item->setTransform(item->transform() * QTransform::fromTranslate(delta.x(), delta.y()));
        if (auto *path = dynamic_cast<BPath *>(object))
            emit path->itemMoved(delta);
        else if (auto *node = dynamic_cast<BMindMap *>(object))
            emit node->itemMoved();
    }
}

// The centre is read once before the loop so that several objects turn around one common point.
// Mind map nodes are left out, as they are in resizeObjects().
void Selection::rotateObjectsBy(double degrees)
{
    const QPointF centre = contentRect.center();
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || object->objectType() == ToolSelection::T_MINDMAP_NODE)
            continue;
        item->setData(ToolSelection::ID_ROT, degrees);
        bakeItemTransform(item, centre);
        item->setData(ToolSelection::ID_ROT, 0.0);
    }
    updateContentRect();
}

void Selection::resizeObjects(const QPointF &lastPos, const QPointF &pos)
{
    const QRectF r = objectsRect();
    const double w = r.width();
    const double h = r.height();
    if (r.isNull())
        return;
    // Swapping the two points for the left and top handles makes a pull away from the object count
    // as growth on each side. At a width of 200, moving Right 10 units to the right or Left 10
    // units to the left both give sx = 1.05.
    const bool outward
            = resizeHandle == Right || resizeHandle == Bottom || resizeHandle == BottomRight;
    const QPointF a = outward ? pos : lastPos;
    const QPointF b = outward ? lastPos : pos;
    double sx = a.x() == b.x() || w <= 0 ? 1.0 : 1.0 + (a.x() - b.x()) / w;
    double sy = a.y() == b.y() || h <= 0 ? 1.0 : 1.0 + (a.y() - b.y()) / h;
    // Dragging past the opposite edge leaves one unit, never a mirrored object.
    if (w * sx < 1)
        sx = w <= 1 ? 1.0 : 1.0 / w;
    if (h * sy < 1)
        sy = h <= 1 ? 1.0 : 1.0 / h;

    // The anchor is the edge or corner opposite the handle and stays where it is. Corner handles
    // keep the proportions by using the horizontal factor for both directions, so vertical motion
    // alone does nothing there; edge handles change one direction only.
    QPointF anchor;
    switch (resizeHandle) {
    case TopLeft:
        anchor = r.bottomRight();
        sy = sx;
        break;
    case Top:
        anchor = QPointF(r.center().x(), r.bottom());
        sx = 1.0;
        break;
    case Left:
        anchor = QPointF(r.right(), r.center().y());
        sy = 1.0;
        break;
    case Right:
        anchor = QPointF(r.left(), r.center().y());
        sy = 1.0;
        break;
    case BottomLeft:
        anchor = r.topRight();
        sy = sx;
        break;
    case Bottom:
        anchor = QPointF(r.center().x(), r.top());
        sx = 1.0;
        break;
    case BottomRight:
        anchor = r.topLeft();
        sy = sx;
        break;
    default:
        return;
    }

    // The sizes are checked for the whole selection before anything is changed, so one object that
    // would become too small stops the resize for all of them.
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        const QRectF bounds = item->sceneBoundingRect();
        if (bounds.width() * sx < kMinimumSize || bounds.height() * sy < kMinimumSize)
            return;
    }
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || object->objectType() == ToolSelection::T_MINDMAP_NODE)
            continue;
        bool ok = false;
        double scaleX = item->data(ToolSelection::ID_SCALEX).toDouble(&ok);
        if (!ok)
            scaleX = 1.0;
        double scaleY = item->data(ToolSelection::ID_SCALEY).toDouble(&ok);
        if (!ok)
            scaleY = 1.0;
        // ID_SCALEX and ID_SCALEY keep the product of all steps so far, and the limits apply to
        // that: 1.5 followed by a step of 1.2 gives 1.8. The factors stored below hold this step
        // alone, which is what bakeItemTransform() consumes.
        const double nx = scaleX * sx;
        const double ny = scaleY * sy;
        if (nx < minScaleX || nx > maxScaleX || ny < minScaleY || ny > maxScaleY)
            continue;
        item->setData(ToolSelection::ID_SCALEX, nx);
        item->setData(ToolSelection::ID_SCALEY, ny);
        item->setData(ToolSelection::ID_SXFACTOR, sx);
        item->setData(ToolSelection::ID_SYFACTOR, sy);
        bakeItemTransform(item, anchor);
        if (auto *path = dynamic_cast<BPath *>(object))
            emit path->itemResized();
        const QRectF bounds = item->sceneBoundingRect();
        if (bounds.width() < 0.999999999999998)
            qDebug() << "Error width is smaller then minimum,"
                     << "width is:" << QString::number(bounds.width(), 'g', 30);
        if (bounds.height() < 0.999999999999998)
            qDebug() << "Error height is smaller then minimum,"
                     << "height is:" << QString::number(bounds.height(), 'g', 30);
    }
    updateContentRect();
}

// Scales all selected objects around the centre of their common area, taken before the first one
// changes. An item without a recorded scale counts as 1.
void Selection::scaleObjectsBy(double factor)
{
    const QPointF centre = objectsRect().center();
    const auto scaleOf = [](QGraphicsItem *item, ToolSelection::ItemData key) {
        bool ok = false;
        const double value = item->data(key).toDouble(&ok);
        return ok ? value : 1.0;
    };
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        const QRectF bounds = item->sceneBoundingRect();
        if (bounds.width() * scaleOf(item, ToolSelection::ID_SCALEX) * factor < kMinimumSize
            || bounds.height() * scaleOf(item, ToolSelection::ID_SCALEY) * factor < kMinimumSize)
            return;
    }
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        const double nx = scaleOf(item, ToolSelection::ID_SCALEX) * factor;
        if (nx < minScaleX || nx > maxScaleX) {
            qDebug() << "Info: out of X scale" << nx;
            continue;
        }
        const double ny = scaleOf(item, ToolSelection::ID_SCALEY) * factor;
        if (ny < minScaleY || ny > maxScaleY) {
            qDebug() << "Info: out of Y scale" << ny;
            continue;
        }
        item->setData(ToolSelection::ID_SXFACTOR, factor);
        item->setData(ToolSelection::ID_SYFACTOR, factor);
        bakeItemTransform(item, centre);
        item->setData(ToolSelection::ID_SCALEX, nx);
        item->setData(ToolSelection::ID_SCALEY, ny);
    }
    updateContentRect();
}

void Selection::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isVisible() || editTextMode)
        return;
    rotating = false;
    resizing = false;
    // This measures the objects where the drag left them and clears the translation that the moves
    // put on the frame.
    updateContentRect();
    QGraphicsItem::mouseReleaseEvent(event);
    if (!moved)
        return;

    // The first object stands for the whole selection when deciding whether a parent was left. Its
    // parent has to be read now, before the drop or the detaching below can change it.
    QGraphicsItem *firstItem
            = _selectedObjects.isEmpty() ? nullptr : _selectedObjects.first()->graphicsItem();
    QGraphicsItem *formerParent = firstItem ? firstItem->parentItem() : nullptr;
    QGraphicsView *view = boardView();
    const QPointF viewPoint = view ? QPointF(view->mapFromScene(event->scenePos())) : QPointF();
    bool dropped = false;
    // Only the topmost accepting target receives the drop.
    for (QGraphicsItem *item : dragCandidates(event->scenePos(), true)) {
        if (DropsHandlingItem *target = acceptingDropTarget(item)) {
            target->dropSelection(this, viewPoint);
            dropped = true;
            break;
        }
    }
    if (!dropped) {
        qDebug() << "---- set parent to NULL";
        for (BObject *object : qAsConst(_selectedObjects)) {
            QGraphicsItem *item = object->graphicsItem();
            if (!item)
                continue;
            qDebug() << "---- item parent:" << item->parentItem();
            if (!item->parentItem())
                continue;
            // Leaving a parent keeps the object where the user dropped it.
            const QTransform scene = item->sceneTransform();
            item->setParentItem(nullptr);
            // A top-level item is placed by its transform followed by its position, so the
            // position is taken out of the saved scene transform. For scene x = 100 and a position
            // of 30 the transform shifts by 70, and 70 + 30 is 100 again.
            item->setTransform(scene
                               * QTransform::fromTranslate(-item->pos().x(), -item->pos().y()));
        }
    }
    if (firstItem && formerParent && firstItem->parentItem() != formerParent) {
        if (DropsHandlingItem *target = acceptingDropTarget(formerParent))
            target->selectionDraggedOut(this, viewPoint);
    }
    moved = false;
}

// With a table selected, mouse, hover and drop events go to the selected objects first and are
// then still handled by the frame.
bool Selection::sceneEvent(QEvent *event)
{
    if (tableSelected) {
        switch (event->type()) {
        case QEvent::GraphicsSceneMouseMove:
        case QEvent::GraphicsSceneMousePress:
        case QEvent::GraphicsSceneMouseRelease:
        case QEvent::GraphicsSceneMouseDoubleClick:
        case QEvent::GraphicsSceneHoverMove:
        case QEvent::GraphicsSceneHoverLeave:
        case QEvent::GraphicsSceneDragEnter:
        case QEvent::GraphicsSceneDragLeave:
        case QEvent::GraphicsSceneDrop:
            forwardEventToObjects(event);
            break;
        default:
            break;
        }
    }
    return QGraphicsItem::sceneEvent(event);
}

void Selection::forwardEventToObjects(QEvent *event)
{
    if (!scene())
        return;
    for (BObject *object : qAsConst(_selectedObjects)) {
        if (QGraphicsItem *item = object->graphicsItem())
            scene()->sendEvent(item, event);
    }
}

// Lets a drag run without a press on the frame. The first call takes the event's own position as
// the starting point, so its distance is zero and the objects do not jump.
void Selection::beginExternalMove(QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return;
    if (!externalMoveStarted) {
        externalMoveStarted = true;
        lastScenePos = event->scenePos();
    }
    mouseMoveEvent(event);
}

void Selection::dimObjectsForDrag()
{
    const double dragOpacity = Settings::instance()->selectionOpacity;
    setOpacity(dragOpacity);
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        // The opacity is saved before it is lowered: 0.8 with a drag opacity of 0.5 shows as 0.4
        // and can return to 0.8. restoreObjectsOpacity() has to run before the next dimming, or
        // the lowered value would be saved.
        item->setData(ToolSelection::ID_ITEM_OPACITY, item->opacity());
        item->setOpacity(item->opacity() * dragOpacity);
    }
}

void Selection::restoreObjectsOpacity()
{
    if (editTextMode || isLockMarker || reversalMode || mirrorMode)
        return;
    setOpacity(1.0);
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item)
            continue;
        const QVariant stored = item->data(ToolSelection::ID_ITEM_OPACITY);
        // A chart's opacity is part of its data; it puts that back itself.
        if (auto *chart = dynamic_cast<Chart *>(object))
            chart->updateOpacity();
        else
            item->setOpacity(stored.isValid() ? stored.toDouble() : 1.0);
        // Clearing the entry keeps an old value from being used again; without one, the next
        // restore falls back to full opacity.
        item->setData(ToolSelection::ID_ITEM_OPACITY, QVariant());
    }
}

void Selection::restoreCloneOpacity(BObject *object)
{
    if (!object) {
        qDebug() << "Clone restore opacity error: null object provided.";
        return;
    }
    if (auto *chart = dynamic_cast<Chart *>(object)) {
        chart->updateOpacity();
        return;
    }
    if (QGraphicsItem *item = object->graphicsItem())
        item->setOpacity(1.0);
}

void Selection::restoreSelectedCloneOpacity()
{
    for (BObject *object : qAsConst(_selectedObjects))
        restoreCloneOpacity(object);
}

void Selection::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    if (isLockMarker || editTextMode || !QApplication::overrideCursor())
        return;
    // Hovering works only on an override cursor that is already set. It is replaced in place, not
    // stacked, so hoverLeaveEvent() puts the saved shape back the same way and nothing has to be
    // popped.
    savedCursorShape = QApplication::overrideCursor()->shape();
    QApplication::changeOverrideCursor(QCursor(Qt::PointingHandCursor));
}

void Selection::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    if (isLockMarker || editTextMode || !QApplication::overrideCursor())
        return;
    if (QApplication::overrideCursor()->shape() != savedCursorShape)
        QApplication::changeOverrideCursor(QCursor(Qt::CursorShape(savedCursorShape)));
}

// Losing the focus drops the selection unless the focus went to something that works on it. Each
// check below keeps the selection for one such case, and only when none applies is
// removeSelectedItems() reached.
void Selection::focusOutEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
    if (isLockMarker || infiniteClone)
        return;
    if (_selectionMenu && (_selectionMenu->isVisible() || _selectionMenu->isEditMenuVisible())
        && _selectionMenu->isUnderCursor()) {
        // The board view gets the focus back while the command column is in use.
        if (QGraphicsView *view = boardView())
            view->setFocus(Qt::OtherFocusReason);
        else
            qDebug() << "View is null";
        return;
    }
    if (_contextMenuPanel && isPointerOver(_contextMenuPanel))
        return;
    if (_widgetMenu && _widgetMenu->menu() && _widgetMenu->menu()->isVisible())
        return;
    if (editTextMode)
        return;
    if (_textEditUi && _textEditUi->barWidget() && _textEditUi->barWidget()->isVisible()
        && _textEditUi->isUnderCursor())
        return;
    if (_mediaControls && _mediaControls->isVisible() && isPointerOver(_mediaControls))
        return;
    if (tableSelected) {
        if (_selectedObjects.isEmpty())
            tableSelected = false;
        // A table keeps its selection while one of its cells works; tables answer that
        // themselves once they exist.
        return;
    }
    qDebug() << "focus out - remove selection";
    removeSelectedItems();
}

// The link and its kind are read when the timer fires, not when the badge was pressed.
void Selection::deferredHyperlinkClick()
{
    emit hyperLinkClicked(_hyperLink, linkType);
}
