#ifndef INSTRUMENTPOINTER_H
#define INSTRUMENTPOINTER_H

// Pointer events delivered to a widget as a press, drag or release by the left button would
// be, given in screen coordinates, so that a test can follow the pointer round an instrument
// that turns and moves under it.
#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

// Whether the widget (or, when it ignored the event, none of its parents) accepted it.
inline bool sendPointer(QWidget *widget, QEvent::Type type, const QPointF &global)
{
    const QPointF local = global - QPointF(widget->mapToGlobal(QPoint(0, 0)));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline bool press(QWidget *widget, const QPointF &global)
{
    return sendPointer(widget, QEvent::MouseButtonPress, global);
}

inline void moveTo(QWidget *widget, const QPointF &global)
{
    sendPointer(widget, QEvent::MouseMove, global);
}

inline void release(QWidget *widget, const QPointF &global)
{
    sendPointer(widget, QEvent::MouseButtonRelease, global);
}

inline QPointF onScreen(const QWidget *widget, const QPointF &local)
{
    return QPointF(widget->mapToGlobal(QPoint(0, 0))) + local;
}

// The point reached by turning `from` about `centre` by `degrees`, clockwise on screen.
inline QPointF turned(const QPointF &centre, const QPointF &from, double degrees)
{
    QLineF arm(centre, from);
    arm.setAngle(arm.angle() - degrees);
    return arm.p2();
}

// Moves the pressed pointer round `centre` in steps of at most ten degrees.
inline QPointF sweep(QWidget *target, const QPointF &centre, QPointF from, double degrees)
{
    const int steps = qMax(1, qCeil(qAbs(degrees) / 10.0));
    for (int i = 0; i < steps; ++i) {
        from = turned(centre, from, degrees / steps);
        moveTo(target, from);
    }
    return from;
}

// A parent that counts the presses that reach it, as the board under an instrument would.
class PressCountingBoard : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

#endif // INSTRUMENTPOINTER_H
