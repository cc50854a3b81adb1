#ifndef PRESENTATION_POINTER_H
#define PRESENTATION_POINTER_H

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Pointer events by global position, for windows that move and resize under the pointer
// while it is dragged: each event is placed in the widget as the widget stands at that moment.
inline void sendPointer(QWidget *widget, QEvent::Type type, const QPoint &global,
                        Qt::MouseButtons buttons = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void dragPointer(QWidget *widget, const QPoint &from, const QPoint &to, int steps = 4)
{
    sendPointer(widget, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        sendPointer(widget, QEvent::MouseMove, from + (to - from) * i / steps);
    sendPointer(widget, QEvent::MouseButtonRelease, to);
}

#endif // PRESENTATION_POINTER_H
