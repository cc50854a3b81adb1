#ifndef BOARDAREA_H
#define BOARDAREA_H

#include <QRect>

class QWidget;

// The part of a window's board that no bar covers: the window less the edge bars shown along
// it (the touch bar or the classic bar, whichever is on). Panels, handles and questions that
// float over the board take their place inside it, so they never cover the bar in use.
class BoardArea
{
public:
    // A bar along one edge of its parent; it counts only while it is not hidden.
    static void markEdgeBar(QWidget *bar);
    static bool isEdgeBar(const QWidget *bar);
    // The free area in the window's own coordinates (the whole window when no bar is shown).
    static QRect of(const QWidget *window);
    // The same area on the screen.
    static QRect globalOf(const QWidget *window);

    // The two ends of a side panel of the given width that slides in from the area's right
    // edge (or its left one) and fills the area's height.
    struct SlideRects
    {
        QRect hidden;
        QRect shown;
    };
    static SlideRects sidePanel(const QWidget *window, int width, bool fromLeft);
};

#endif // BOARDAREA_H
