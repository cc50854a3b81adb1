/*
 * Chooses a recogniser for each touch event from the current tool and the number of fingers, and
 * follows the gesture until it ends. handleTouchEvent() keeps the running gesture in activeGesture
 * and collects the finger ids of a palm gesture in touchIds. When the gesture ends, lifted fingers
 * are dropped from that list and a short finishing window opens. isLeftoverGestureTouch() answers
 * from the list and the window.
 */
#include "gesturehandler.h"

#include "core/settings.h"
#include "gestureeraser.h"
#include "gestureswipe.h"
#include "records/toolselection.h"
#include "viewcontroller.h"

namespace {
// Fingers left over from a palm gesture stay quiet for this long before they may draw.
constexpr int kFinishWindowMs = 50;
// Both recognisers want a hand of three fingers.
constexpr int kGestureFingers = 3;
} // namespace

GestureHandler::GestureHandler(QObject *parent)
    : QObject(parent)
    , swipe(new GestureSwipe(this))
    , eraser(new GestureEraser(this))
{
    ToolSelection *tools = ToolSelection::instance();
    connect(swipe, &GestureSwipe::nextPage, tools, &ToolSelection::requestNextPage);
    connect(swipe, &GestureSwipe::prevPage, tools, &ToolSelection::requestPreviousPage);
    swipe->setTouchPointCount(kGestureFingers);
    eraser->setTouchPointCount(kGestureFingers);
    finishTimer.setInterval(kFinishWindowMs);
    connect(&finishTimer, &QTimer::timeout, this, &GestureHandler::onGestureFinishedTimerExpired);
}

GestureHandler::~GestureHandler()
{
    // A deleted child leaves its QObject parent's list, so the base destructor does not delete it
    // again.
    delete swipe;
    delete eraser;
}

void GestureHandler::hideEraserFrame()
{
    ViewController::instance()->hideEraserFrame();
}

void GestureHandler::handleTouchEvent(QTouchEvent *event)
{
    if (!event || !Settings::instance()->useGestures)
        return;

    const int tool = ToolSelection::instance()->currentTool();
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    const int count = points.size();
    const quint16 previous = activeGesture;

    // While the palm erases, the current tool is the line eraser and not the selection, so the
    // events keep reaching the eraser branches.
    if (tool == ToolSelection::T_SELECTION) {
        if (count == swipe->touchPointCount()) {
            swipe->processTouchEvent(event);
            activeGesture = SwipeGesture;
        }
    } else if (count == eraser->touchPointCount()) {
        eraser->processTouchEvent(event);
        activeGesture = EraserGesture;
        for (const QTouchEvent::TouchPoint &point : points) {
            if (!touchIds.contains(point.id()))
                touchIds.append(point.id());
        }
    } else if (activeGesture == EraserGesture) {
        // A changed finger count ends the erasing at once, without waiting for the end of the
        // touch.
        eraser->finish();
        activeGesture = NoGesture;
        hideEraserFrame();
    }

    if (event->type() == QEvent::TouchEnd) {
        if (activeGesture == SwipeGesture) {
            swipe->reset();
        } else if (activeGesture == EraserGesture) {
            eraser->finish();
            hideEraserFrame();
        }
        activeGesture = NoGesture;
    }

    // Entered on the event that ends a gesture. With ids 1, 2 and 3 remembered and an event
    // holding 1 and 3, id 2 is dropped and the other two stay as leftovers.
    if (previous != NoGesture && activeGesture == NoGesture) {
        // Runs backwards because removeAt() shifts the ids behind the removed one.
        for (int i = touchIds.size() - 1; i >= 0; --i) {
            const int id = touchIds.at(i);
            bool present = false;
            for (const QTouchEvent::TouchPoint &point : points)
                present = present || point.id() == id;
            if (!present)
                touchIds.removeAt(i);
        }
        gestureFinishing = true;
        finishTimer.start();
    }
}

bool GestureHandler::isLeftoverGestureTouch(const QTouchEvent::TouchPoint &point) const
{
    // False while the finishing window is open, even for a remembered finger; after it, true until
    // the id leaves the list.
    return !gestureFinishing && touchIds.contains(point.id());
}

void GestureHandler::forgetTouchId(const QTouchEvent::TouchPoint &point)
{
    touchIds.removeOne(point.id());
}

void GestureHandler::onGestureFinishedTimerExpired()
{
    gestureFinishing = false;
}

#include "moc_gesturehandler.cpp"
