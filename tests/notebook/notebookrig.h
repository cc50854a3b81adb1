/*
 * Sets up a notebook view in a window and feeds it mouse events as if from a pointer.
 * buildNotebook() has to run before any of the pointer methods, and dropNotebook() takes
 * everything down again. All pointer methods end in send(), which delivers each event at once, so
 * its effects can be checked on return.
 */
#ifndef NOTEBOOKRIG_H
#define NOTEBOOKRIG_H

#include "model/bpage.h"
#include "notebook/boardinboardview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

// A notebook view on a page of its own in a window, sized and placed so that view, viewport
// and scene points agree, and the pointer driven as a person would.
class NotebookRig
{
public:
    void buildNotebook(const QSize &size = QSize(800, 600))
    {
        notebookWindow = std::make_unique<QWidget>();
        notebookWindow->resize(size);
        notebookPage = std::make_unique<BPage>(QString());
        notebook = new BoardInBoardView(notebookPage.get(), notebookWindow.get());
        // Scroll bars would take space from the viewport, and the anchors set below could scroll
        // it on a zoom or resize; either would shift the points.
        notebook->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notebook->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notebook->setTransformationAnchor(QGraphicsView::NoAnchor);
        notebook->setResizeAnchor(QGraphicsView::NoAnchor);
        notebook->setSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);
        notebook->setGeometry(QRect(QPoint(0, 0), size));
        notebookWindow->show();
    }

    void dropNotebook()
    {
        // The view goes while its page and window still exist. With nothing built, or on a second
        // call, this does nothing.
        if (notebook)
            notebook->clearContent();
        delete notebook;
        notebook = nullptr;
        notebookPage.reset();
        notebookWindow.reset();
    }

    void send(QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons,
              Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *surface = notebook->viewport();
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, buttons,
                          Qt::NoModifier);
        // Mouse events belong to the viewport, not to the view around it.
        QApplication::sendEvent(surface, &event);
    }
    void press(const QPoint &point) { send(QEvent::MouseButtonPress, point, Qt::LeftButton); }
    void moveTo(const QPoint &point)
    {
        // No button changes during a move, but the left one counts as held.
        send(QEvent::MouseMove, point, Qt::LeftButton, Qt::NoButton);
    }
    void release(const QPoint &point) { send(QEvent::MouseButtonRelease, point, Qt::NoButton); }
    void doubleClick(const QPoint &point)
    {
        // Qt's own order: the double click event takes the place of the second press.
        press(point);
        release(point);
        send(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        release(point);
    }
    // A pointer drag in steps of at most ten pixels.
    void drag(const QPoint &from, const QPoint &to)
    {
        press(from);
        const QPoint delta = to - from;
        // A drag by (40, -20) makes 4 moves of (10, -5); a very short one still makes one.
        const int steps = qMax(1, qMax(qAbs(delta.x()), qAbs(delta.y())) / 10);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + delta * i / steps);
        release(to);
    }

    BoardInBoardView *notebook = nullptr;
    std::unique_ptr<BPage> notebookPage;
    std::unique_ptr<QWidget> notebookWindow;
};

#endif // NOTEBOOKRIG_H
