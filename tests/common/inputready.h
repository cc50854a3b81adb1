#ifndef INPUTREADY_H
#define INPUTREADY_H

#include "common/testenvironment.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A tap or a key sent before the widget that takes it is ready is lost: on a busy machine a
// panel shows, a window is exposed or activated, and an editor takes the keyboard a while
// after the step that asked for it. Tests wait for that condition before they send input.
namespace InputReady {

// The widget is visible in a window that is exposed on the screen.
inline bool isShown(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QWindow *window = widget->window()->windowHandle();
    return window && window->isExposed();
}

inline bool waitForShown(const QWidget *widget, int timeout = kConditionDeadlineMs)
{
    return QTest::qWaitFor([widget]() { return isShown(widget); }, timeout);
}

// The widget's window is the active one and the widget has the keyboard.
inline bool waitForKeyboard(const QWidget *widget, int timeout = kConditionDeadlineMs)
{
    return QTest::qWaitFor(
            [widget]() {
                return isShown(widget) && widget->window()->isActiveWindow()
                       && QApplication::focusWidget() == widget;
            },
            timeout);
}

// Keys sent to the view reach the item: the view's window is active and the item has the
// scene's focus, which it only has while the scene is active.
inline bool waitForKeyboard(const QGraphicsView *view, const QGraphicsItem *item,
                            int timeout = kConditionDeadlineMs)
{
    return QTest::qWaitFor(
            [view, item]() {
                return isShown(view) && view->window()->isActiveWindow() && item->hasFocus();
            },
            timeout);
}

} // namespace InputReady

#endif // INPUTREADY_H
