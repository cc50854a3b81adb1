#ifndef BOARDZOOM_H
#define BOARDZOOM_H

#include "app/mainwindow.h"
#include "board/graphicsview.h"

#include <QApplication>
#include <QLineF>
#include <QPointF>
#include <QWheelEvent>

// A zoomed and scrolled board of the real main window, as a teacher leaves it.
namespace BoardZoom {

// Ctrl+wheel notches over the board up to the zoom factor, then the page point is brought to
// the middle of the board. False when the board does not show it there.
inline bool zoomAndCentre(MainWindow *window, double factor, const QPointF &pagePoint)
{
    GraphicsView *view = window->boardView();
    const QPointF inside(view->viewport()->mapTo(window, view->viewport()->rect().center()));
    for (int notch = 0; notch < 100 && view->zoom() < factor - 0.01; ++notch) {
        QWheelEvent wheel(inside, window->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // The board leaves the wheel to the window, which zooms on Ctrl.
        QApplication::sendEvent(window, &wheel);
    }
    const QPointF middle(view->viewport()->rect().center());
    // Where the view's own move puts a point depends on how it anchors: the move is corrected
    // by what the board then shows in its middle.
    QPointF target = pagePoint - middle / view->zoom();
    for (int step = 0; step < 3; ++step) {
        view->moveViewportTo(target);
        target += pagePoint - view->mapToScene(middle.toPoint());
    }
    return qAbs(view->zoom() - factor) < 0.01
           && QLineF(view->mapToScene(middle.toPoint()), pagePoint).length() <= 1;
}

// The middle of what the board shows, on the page.
inline QPointF shownCentre(MainWindow *window)
{
    GraphicsView *view = window->boardView();
    return view->mapToScene(view->viewport()->rect().center());
}

} // namespace BoardZoom

#endif // BOARDZOOM_H
