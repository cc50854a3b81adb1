#ifndef GESTUREHANDLER_H
#define GESTUREHANDLER_H

#include <QObject>
#include <QTimer>
#include <QTouchEvent>
#include <QVector>

class GestureEraser;
class GestureSwipe;

// Feeds the board view's touch events to the swipe or the palm-eraser recogniser and keeps
// the fingers of a finished palm gesture, so the view can tell when they may start drawing.
class GestureHandler : public QObject
{
    Q_OBJECT
public:
    enum ActiveGesture : quint16 { NoGesture = 0, SwipeGesture = 1, EraserGesture = 2 };

    explicit GestureHandler(QObject *parent = nullptr);
    ~GestureHandler() override;

    void handleTouchEvent(QTouchEvent *event);
    bool isLeftoverGestureTouch(const QTouchEvent::TouchPoint &point) const;
    void forgetTouchId(const QTouchEvent::TouchPoint &point);

    GestureSwipe *swipeGesture() const { return swipe; }
    GestureEraser *eraserGesture() const { return eraser; }
    int currentGesture() const { return activeGesture; }
    QVector<int> gestureTouchIds() const { return touchIds; }
    bool isGestureFinishing() const { return gestureFinishing; }

public slots:
    void onGestureFinishedTimerExpired();

private:
    void hideEraserFrame();

    GestureSwipe *swipe = nullptr;
    GestureEraser *eraser = nullptr;
    quint16 activeGesture = NoGesture;
    QVector<int> touchIds;
    QTimer finishTimer;
    bool gestureFinishing = false;
};

#endif // GESTUREHANDLER_H
