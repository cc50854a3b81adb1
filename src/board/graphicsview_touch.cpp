/*
 * Routes touch input that reaches the viewport to drawing, the selection, panning and zooming, or
 * the eraser. viewportEvent shows the event to the gesture handler first, then picks the route
 * from the tool, the pan mode and whether a finger lies in the selection frame. Drawing keeps one
 * object per finger in touchItems, keyed by touch id, from press to release, and feeds it mouse
 * events made from that finger. Two-finger scaling and pinch zoom share lastTouchLine and
 * lastTouchPointCount, which both clear at TouchEnd so that no stale distance enters the next
 * sequence.
 */
#include "graphicsview.h"

#include "core/logger.h"
#include "gesturehandler.h"
#include "model/bobject.h"
#include "records/toolselection.h"
#include "selection.h"
#include "viewcontroller.h"
#include "viewcontrollerbase.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QtMath>

namespace {
constexpr int kPalmEraserDefaultWidth = 40;

bool isVerbose()
{
    return Logger::instance()->level() >= Logger::Verbose;
}

bool isTouchEvent(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
}
} // namespace

GestureHandler *GraphicsView::gestureHandler()
{
    if (!m_gestureHandler)
        m_gestureHandler = new GestureHandler(this);
    return m_gestureHandler;
}

// Lifts the block that touchDrawing sets on a press. The timer is stopped as well, so that a
// pending timeout cannot end the block of a later touch.
void GraphicsView::touchReleased()
{
    touchReleaseTimer->stop();
    touchBlocked = false;
}

void GraphicsView::resetTouchEraser()
{
    if (toolSelection) {
        ToolSelection::ToolParams params = toolSelection->currentParams();
        params.width = kPalmEraserDefaultWidth;
        toolSelection->setCurrentParams(params, false);
    }
    m_palmEraserCenter = QPointF();
}

// Common end of a drawn object, used by touchDrawing when its finger lifts and by finishTouchItems
// when all remaining objects are ended at once. The object must not be null, and it has its
// creation time before the controller hears of it.
void GraphicsView::finishTouchObject(BObject *object)
{
    if (QGraphicsItem *item = object->graphicsItem())
        item->setSelected(false);
    object->recordCreationTime();
    if (controller)
        controller->requestObjectPropertiesChanged(object);
    if (auto *board = qobject_cast<ViewController *>(controller))
        board->announceDrawn({object});
}

// Ends the objects still being drawn without waiting for their fingers to lift. Each item gets the
// mouse release it would have received, then the map is emptied, so later releases of those
// fingers find no object in touchDrawing.
void GraphicsView::finishTouchItems()
{
    for (BObject *object : qAsConst(touchItems)) {
        if (!object)
            continue;
        if (QGraphicsItem *item = object->graphicsItem()) {
            QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
            release.setButton(Qt::LeftButton);
            release.setButtons(Qt::LeftButton);
            if (scene())
                scene()->sendEvent(item, &release);
        }
        finishTouchObject(object);
    }
    touchItems.clear();
    touchReleaseTimer->stop();
    touchBlocked = false;
}

QPointF GraphicsView::touchPointToScene(const QTouchEvent::TouchPoint &point) const
{
    // The viewport receives the touch events, so a point's own position is viewport-local;
    // window and screen positions would shift with the window's place on the screen.
    return viewportTransform().inverted().map(point.pos());
}

// One finger inside the frame is enough, so a two-finger turn can go on with the other finger
// outside. A hidden selection contains nothing.
bool GraphicsView::touchPointsInSelection(const QTouchEvent *event) const
{
    if (!selection || !selection->isVisible())
        return false;
    const QRectF frame = selection->sceneBoundingRect();
    for (const QTouchEvent::TouchPoint &point : event->touchPoints()) {
        if (frame.contains(touchPointToScene(point)))
            return true;
    }
    return false;
}

bool GraphicsView::viewportEvent(QEvent *event)
{
    // The viewport's own background (a picture of the desktop under the desktop view) is part
    // of the painted layer.
    if (event->type() == QEvent::PaletteChange)
        invalidateLayer();
    if (!selection) {
        if (isVerbose())
            qDebug() << "--- fall back no selection";
        return QGraphicsView::viewportEvent(event);
    }
    if (!isTouchEvent(event->type()))
        return QGraphicsView::viewportEvent(event);

    // The tool is read before the gesture handler runs and again after it: the pair shows whether
    // the handler left the line eraser, and the routing below follows the second value.
    const int tool = toolSelection ? int(toolSelection->currentTool()) : int(ToolSelection::T_NONE);
    if (tool == ToolSelection::T_MANDALA)
        return QGraphicsView::viewportEvent(event);
    if (tool == ToolSelection::T_SLIDESHOW) {
        qDebug() << "Touch fall back, slideshow tool.";
        return QGraphicsView::viewportEvent(event);
    }
    auto *touch = static_cast<QTouchEvent *>(event);
    if (isVerbose())
        qDebug() << "Touch event type:" << event->type()
                 << "point count:" << touch->touchPoints().size()
                 << "device type:" << (touch->device() ? int(touch->device()->type()) : -1);

    // The palm eraser may switch the tool here; leaving the line eraser drops the palm centre.
    if (controller && controller->isActive())
        gestureHandler()->handleTouchEvent(touch);
    const int toolAfterGestures
            = toolSelection ? int(toolSelection->currentTool()) : int(ToolSelection::T_NONE);
    if (tool == ToolSelection::T_ERASER_LINE && toolAfterGestures != ToolSelection::T_ERASER_LINE)
        m_palmEraserCenter = QPointF();

    const bool inSelection = touchPointsInSelection(touch);
    if (!inSelection && !panMode && ToolSelection::isDrawingToolGroup(toolAfterGestures))
        return touchDrawing(touch);

    // Decided at TouchBegin and kept for the later updates, so with a tool outside the drawing
    // group a drag goes on when the finger leaves the frame.
    if (touch->type() == QEvent::TouchBegin)
        selectionTouch = inSelection && selection->isVisible();
    if (selectionTouch) {
        // Nothing in the scene takes touch input, so Qt would turn the sequence into mouse
        // input for its first finger and never show the view a second one.
        // A drag ends (and gives the objects their opacity back) before the gesture's
        // edit is recorded.
        selectionTouchAsMouse(touch);
        touchManipulateItems(touch);
        if (touch->type() == QEvent::TouchEnd)
            selectionTouch = false;
        selection->positionMenus();
        event->accept();
        return true;
    }
    if (selection->isVisible() && !touch->touchPoints().isEmpty()) {
        touchManipulateItems(touch);
    } else if (panMode) {
        touchPanAndPinch(touch);
    } else if (toolAfterGestures == ToolSelection::T_ERASER_LINE) {
        touchEraser(touch);
    }
    const bool handled = QGraphicsView::viewportEvent(event);
    // No scene item takes a touch sequence that a gesture runs on; unless the view keeps it,
    // Qt sends no further updates and the gesture could never end.
    if (m_gestureHandler && m_gestureHandler->currentGesture() != GestureHandler::NoGesture)
        event->accept();
    return handled;
}

// Handles each finger of the event by its own state, so several can draw at once, and consumes the
// event whatever they did. Resting fingers fall to the default case and send nothing.
bool GraphicsView::touchDrawing(QTouchEvent *event)
{
    if (isVerbose())
        qDebug() << "-- touch create item:";
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    for (const QTouchEvent::TouchPoint &point : points) {
        switch (point.state()) {
        case Qt::TouchPointPressed:
            touchBlocked = true;
            touchReleaseTimer->stop();
            touchAsMouse(QEvent::GraphicsSceneMousePress, point, nullptr);
            break;
        case Qt::TouchPointMoved: {
            BObject *object = touchItems.value(point.id());
            if (object && object->graphicsItem()) {
                touchAsMouse(QEvent::GraphicsSceneMouseMove, point, object->graphicsItem());
                break;
            }
            // A finger left resting after the palm eraser draws again once the hand is gone.
            if (gestureHandler()->isLeftoverGestureTouch(point)) {
                touchAsMouse(QEvent::GraphicsSceneMousePress, point, nullptr);
                gestureHandler()->forgetTouchId(point);
            }
            if (isVerbose())
                qDebug() << "Moved no item for touch point";
            break;
        }
        case Qt::TouchPointReleased: {
            BObject *object = touchItems.value(point.id());
            if (!object) {
                qDebug() << "Released no item for touch point";
                break;
            }
            // The entry leaves the map before the release is sent, so finishTouchItems can no
            // longer finish the same object a second time.
            if (touchItems.remove(point.id()) != 1)
                qDebug() << "Warning: Removed more then one touch point";
            if (object->graphicsItem())
                touchAsMouse(QEvent::GraphicsSceneMouseRelease, point, object->graphicsItem());
            finishTouchObject(object);
            break;
        }
        default:
            break;
        }
    }
    // The mouse stays blocked only until the last finger has left, however many fingers
    // lift in the same event.
    bool lastFingerLeft = event->type() == QEvent::TouchEnd;
    // An update counts as the end too when every point in it is released: with one finger released
    // and one resting the result is false and the block stays.
    if (!lastFingerLeft) {
        lastFingerLeft = !points.isEmpty();
        for (const QTouchEvent::TouchPoint &point : points)
            lastFingerLeft = lastFingerLeft && point.state() == Qt::TouchPointReleased;
    }
    // The block outlasts the last finger by the timer's interval. A new press in that time stops
    // the timer and keeps the mouse blocked without a gap.
    if (lastFingerLeft && touchBlocked)
        touchReleaseTimer->start();
    return true;
}

// Has two jobs, chosen by item. With an item it delivers a mouse event of the given type straight
// to it; without one it ignores the type, lets the controller start an object at the point and
// records the controller's current object for the finger.
void GraphicsView::touchAsMouse(QEvent::Type type, const QTouchEvent::TouchPoint &point,
                                QGraphicsItem *item)
{
    if (item) {
        const QTransform toScene = viewportTransform().inverted();
        QGraphicsSceneMouseEvent mouse(type);
        mouse.setButton(Qt::LeftButton);
        mouse.setButtons(Qt::LeftButton);
        // Both positions go from viewport to scene to item coordinates by the same transform, so
        // the difference between them is the finger's step as the item sees it. Only pos and
        // lastPos are filled in, not the scene positions.
        mouse.setPos(item->mapFromScene(toScene.map(point.pos())));
        mouse.setLastPos(item->mapFromScene(toScene.map(point.lastPos())));
        if (item->scene())
            item->scene()->sendEvent(item, &mouse);
        return;
    }
    if (!controller)
        return;
    if (controller->checkTools(touchPointToScene(point)) && isVerbose())
        qDebug() << "Block item event propagation";
    if (BObject *current = controller->currentItem()) {
        if (QGraphicsItem *graphicsItem = current->graphicsItem())
            graphicsItem->setData(ToolSelection::ID_TODELETE, false);
        touchItems.insert(point.id(), current);
    } else {
        qDebug() << "Unable to create item on touch";
    }
    if (isVerbose())
        qDebug() << "---- view controller:" << controller;
}

bool GraphicsView::touchManipulateItems(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (event->type() == QEvent::TouchEnd) {
        // The whole gesture is one edit: one undo step and one change set for the selection.
        if (controller)
            controller->requestObjectPropertiesChanged(nullptr);
        lastTouchPointCount = 0;
        lastTouchLine = QLineF();
        return true;
    }
    if (event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchUpdate)
        return false;
    if (isVerbose())
        qDebug() << " --- touch event - touchManipulateItems" << points.size()
                 << lastTouchPointCount;
    if (points.size() != 2)
        return true;
    // A finger that has just come down makes the old distance meaningless; clearing it lets this
    // step set a new base instead of making the selection jump in size.
    for (const QTouchEvent::TouchPoint &point : points) {
        if (point.state() == Qt::TouchPointPressed)
            lastTouchLine = QLineF();
    }
    if (points.size() != lastTouchPointCount) {
        lastTouchLine = QLineF();
        lastTouchPointCount = points.size();
    }
    if (!touchPointsInSelection(event)) {
        qDebug() << "Manipulate item: points outside of selection";
        return false;
    }
    const QTouchEvent::TouchPoint &a = points.first();
    const QTouchEvent::TouchPoint &b = points.last();
    // Screen positions turn as the scene does: the view never rotates.
    const QLineF current(a.screenPos(), b.screenPos());
    const QLineF previous(a.lastScreenPos(), b.lastScreenPos());
    // Fingers on one spot have no direction to turn from.
    if (current.length() > 0 && previous.length() > 0) {
        // angleTo counts anticlockwise from 0 to 360, so measuring from the current line to the
        // previous one gives clockwise turns as small values: a clockwise turn of 10 degrees
        // yields 10, the same turn the other way 350, which is an equal rotation.
        const double angle = current.angleTo(previous);
        if (angle != 0 && qIsFinite(angle))
            selection->rotateObjectsBy(angle);
    }
    const QLineF line(a.screenPos(), b.screenPos());
    if (lastTouchLine.isNull())
        lastTouchLine = line;
    // A previous line of no length gives no factor: the step waits for fingers apart.
    if (lastTouchLine.length() > 0 && line.length() > 0) {
        // Fingers moving from 200 to 220 pixels apart give 1.1. The base then moves to 220, so the
        // factors of successive steps multiply to the whole change.
        const double factor = line.length() / lastTouchLine.length();
        if (qIsFinite(factor) && factor != 1.0)
            selection->scaleObjectsBy(factor);
    }
    lastTouchLine = line;
    return true;
}

// Passes the finger that started the sequence to the view's own mouse handlers. selectionMouseId
// is that finger's id, or -1 when none may drag; selectionMouseDown records that a press was sent,
// so moves and releases are sent only after one.
void GraphicsView::selectionTouchAsMouse(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (event->type() == QEvent::TouchBegin) {
        selectionMouseId = points.isEmpty() ? -1 : points.first().id();
        selectionMouseDown = false;
    }
    const QTouchEvent::TouchPoint *primary = nullptr;
    for (const QTouchEvent::TouchPoint &point : points) {
        if (point.id() == selectionMouseId)
            primary = &point;
    }
    const auto send = [this](QEvent::Type type, const QTouchEvent::TouchPoint &point,
                             Qt::MouseButtons buttons) {
        QMouseEvent mouse(type, point.pos(), point.pos(), point.screenPos(), Qt::LeftButton,
                          buttons, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication);
        switch (type) {
        case QEvent::MouseButtonPress:
            mousePressEvent(&mouse);
            break;
        case QEvent::MouseMove:
            mouseMoveEvent(&mouse);
            break;
        default:
            mouseReleaseEvent(&mouse);
            break;
        }
    };
    // Once two fingers turn and scale, the first one drags no more in this sequence.
    if (points.size() >= 2 || !primary || event->type() == QEvent::TouchEnd) {
        // Adding a second finger in the middle of a drag sends the release here, at the first
        // finger's position. The id then becomes -1, so when one finger lifts again the remaining
        // one finds no match and starts no new drag.
        if (selectionMouseDown && primary)
            send(QEvent::MouseButtonRelease, *primary, Qt::NoButton);
        selectionMouseDown = false;
        if (points.size() >= 2 || event->type() == QEvent::TouchEnd)
            selectionMouseId = -1;
        return;
    }
    switch (primary->state()) {
    case Qt::TouchPointPressed:
        send(QEvent::MouseButtonPress, *primary, Qt::LeftButton);
        selectionMouseDown = true;
        break;
    case Qt::TouchPointMoved:
        if (selectionMouseDown)
            send(QEvent::MouseMove, *primary, Qt::LeftButton);
        break;
    case Qt::TouchPointReleased:
        if (selectionMouseDown)
            send(QEvent::MouseButtonRelease, *primary, Qt::NoButton);
        selectionMouseDown = false;
        selectionMouseId = -1;
        break;
    default:
        break;
    }
}

// Zooms by the distance between the first and last finger. With one finger both ends are the same
// point, the line is null and each update stops at setting the base, without touching the zoom.
bool GraphicsView::touchPanAndPinch(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (event->type() == QEvent::TouchEnd) {
        if (!points.isEmpty()) {
            const QPointF pos = viewportTransform().inverted().map(points.first().pos());
            QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
            mouseReleaseEvent(&release);
        }
        lastTouchPointCount = 0;
        lastTouchLine = QLineF();
        return true;
    }
    if (points.isEmpty())
        return false;
    if (isVerbose())
        qDebug() << " --- touch event - touchPanMode" << points.size();
    for (const QTouchEvent::TouchPoint &point : points) {
        if (point.state() == Qt::TouchPointPressed)
            lastTouchLine = QLineF();
    }
    if (points.size() != lastTouchPointCount)
        lastTouchLine = QLineF();
    lastTouchPointCount = points.size();
    const QLineF line(points.first().screenPos(), points.last().screenPos());
    if (lastTouchLine.isNull()) {
        lastTouchLine = line;
        return true;
    }
    if (lastTouchLine.length() <= 0)
        return true;
    const double factor = line.length() / lastTouchLine.length();
    if (factor == 0)
        return true;
    const double z = zoomFactor * factor;
    // Out of range nothing is changed, not even lastTouchLine, so the distance stays paired with
    // the last zoom applied and zooming resumes as soon as the fingers ask for a value within the
    // limits.
    if (z < minZoom || z > maxZoom) {
        qDebug().noquote() << QString::asprintf("Info: scale out of range: %f", zoomFactor);
        return true;
    }
    zoomFactor = z;
    lastTouchLine = line;
    applyZoom(z);
    return true;
}

void GraphicsView::touchEraser(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (points.size() <= 1) {
        resetTouchEraser();
        if (auto *board = qobject_cast<ViewController *>(controller))
            board->hideEraserFrame();
        return;
    }
    QRectF area;
    // The 1 by 1 size matters: united ignores a null rectangle, so a bare point would be lost.
    // Fingers at (100, 100) and (160, 130) give an area of 61 by 31 and an eraser width of 61.
    for (const QTouchEvent::TouchPoint &point : points)
        area = area.united(QRectF(point.pos(), QSizeF(1, 1)));
    if (toolSelection) {
        ToolSelection::ToolParams params = toolSelection->currentParams();
        params.width = int(qMax(area.width(), area.height()));
        toolSelection->setCurrentParams(params, false);
    }
    m_palmEraserCenter = mapToScene(area.center().toPoint());
}
