#ifndef GESTURES_H
#define GESTURES_H

#include <QObject>
#include <QTouchEvent>

// A multi-finger gesture recogniser fed with the board's touch events.
class Gestures : public QObject
{
    Q_OBJECT
public:
    explicit Gestures(QObject *parent = nullptr);

    int touchPointCount() const { return m_touchPointCount; }
    void setTouchPointCount(int count);

    virtual void processTouchEvent(QTouchEvent *event) = 0;

private:
    int m_touchPointCount = -1;
};

#endif // GESTURES_H
