/*
 * Declares a touch recogniser that reports its result in two ways: as the signals nextPage and
 * prevPage, and as directions, angle and start positions that can be read through getters.
 */
#ifndef GESTURESWIPE_H
#define GESTURESWIPE_H

#include "gestures.h"

#include <QPoint>
#include <QVector>

// The three-finger horizontal swipe that turns the page; it fires once per touch sequence.
class GestureSwipe : public Gestures
{
    Q_OBJECT
public:
    // Both axes share this type, so the compiler does not keep Left out of a vertical direction or
    // Up out of a horizontal one.
    enum Direction : quint16 {
        NoDirection = 0,
        Vertical = 1,
        Horizontal = 2,
        Up = 3,
        Down = 4,
        Left = 5,
        Right = 6
    };
    Q_ENUM(Direction)

    explicit GestureSwipe(QObject *parent = nullptr);

    void processTouchEvent(QTouchEvent *event) override;
    void reset();

    Direction horizontalDirection() const { return _horizontalDirection; }
    Direction verticalDirection() const { return _verticalDirection; }
    double swipeAngle() const { return _swipeAngle; }
    bool isRecognized() const { return _isRecognized; }
    // Returned by value, so the caller's list stays as it was when the recogniser's own positions
    // change.
    QVector<QPoint> referencePositions() const { return startPositions; }

signals:
    void nextPage();
    void prevPage();

private:
    QVector<QPoint> startPositions;
    Direction _horizontalDirection = NoDirection;
    Direction _verticalDirection = NoDirection;
    double _swipeAngle = -1.0;
    bool _isRecognized = false;
    bool itemFinalized = false;
};

#endif // GESTURESWIPE_H
