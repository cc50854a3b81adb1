/*
 * Turns a sideways movement of several fingers into one page turn. Each touch update measures the
 * mean travel of the fingers from their start positions; once it passes the threshold, directions
 * are set and the angle of the first finger picks the signal. _isRecognized then blocks further
 * signals until reset(), which has to be called between two gestures.
 */
#include "gestureswipe.h"

#include "viewcontroller.h"

#include <QLineF>

namespace {
// Mean finger travel, in screen pixels, that counts as a swipe.
constexpr int kSwipeThreshold = 50;
// Smaller steps keep the direction already found.
constexpr int kDirectionSlack = 6;
} // namespace

GestureSwipe::GestureSwipe(QObject *parent)
    : Gestures(parent)
{
}

void GestureSwipe::reset()
{
    startPositions.clear();
    _swipeAngle = -1.0;
    _isRecognized = false;
    itemFinalized = false;
    _horizontalDirection = NoDirection;
    _verticalDirection = NoDirection;
}

void GestureSwipe::processTouchEvent(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (event->type() != QEvent::TouchUpdate || points.size() != touchPointCount())
        return;

    if (!itemFinalized) {
        ViewController::instance()->finalizeCurrentItem();
        itemFinalized = true;
    }

    // Taken once per gesture. A first position of (0, 0) counts as not yet known and is read
    // again.
    if (startPositions.isEmpty()) {
        for (const QTouchEvent::TouchPoint &point : points)
            startPositions.append(point.startScreenPos().toPoint());
    } else if (startPositions.first() == QPoint(0, 0)) {
        for (int i = 0; i < points.size() && i < startPositions.size(); ++i)
            startPositions[i] = points.at(i).startScreenPos().toPoint();
    }

    int sumX = 0;
    int sumY = 0;
    for (int i = 0; i < points.size() && i < startPositions.size(); ++i) {
        const QPointF screen = points.at(i).screenPos();
        sumX = int(screen.x() - startPositions.at(i).x() + sumX);
        sumY = int(screen.y() - startPositions.at(i).y() + sumY);
    }
    // The divisor equals the number of points, as checked at the top. Travels of 60, 54 and 48
    // give a mean of 54 and pass the threshold; fingers moving apart largely cancel out.
    const int meanX = sumX / touchPointCount();
    const int meanY = sumY / touchPointCount();

    // Degrees run counter-clockwise from 0 at the right, so a finger moving right gives about 0
    // and one moving left about 180.
    _swipeAngle = QLineF(points.first().startScreenPos(), points.first().screenPos()).angle();

    if (qAbs(meanX) > kSwipeThreshold || qAbs(meanY) > kSwipeThreshold) {
        // The next leg is measured from here, so it needs a full threshold of travel again.
        for (int i = 0; i < points.size() && i < startPositions.size(); ++i)
            startPositions[i] = points.at(i).screenPos().toPoint();

        // The first leg sets both directions. A later leg that reverses one by more than the slack
        // marks the gesture as done without turning a page.
        if (_verticalDirection == NoDirection || qAbs(meanY) > kDirectionSlack) {
            const Direction candidate = meanY > 0 ? Down : Up;
            if (_verticalDirection != NoDirection && candidate != _verticalDirection)
                _isRecognized = true;
            else
                _verticalDirection = candidate;
        }
        if (_horizontalDirection == NoDirection || qAbs(meanX) > kDirectionSlack) {
            const Direction candidate = meanX > 0 ? Right : Left;
            if (_horizontalDirection != NoDirection && candidate != _horizontalDirection)
                _isRecognized = true;
            else
                _horizontalDirection = candidate;
        }
    }

    if (_isRecognized || _horizontalDirection == NoDirection)
        return;
    // An exactly vertical line has no side to turn to; the gesture stays open and a later update
    // may still decide it.
    if (_swipeAngle < 0 || _swipeAngle == 90 || _swipeAngle == 270)
        return;
    _isRecognized = true;
    if (_swipeAngle < 90 || _swipeAngle > 270)
        emit nextPage();
    else
        emit prevPage();
}

#include "moc_gestureswipe.cpp"
