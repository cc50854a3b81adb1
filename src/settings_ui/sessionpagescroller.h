#ifndef SESSIONPAGESCROLLER_H
#define SESSIONPAGESCROLLER_H

class CustomWidget;
class QScrollArea;
class QWidget;

// The touch scrolling of the session tools panel's pages: a frameless scroll area that a finger
// drags, with a soft stop and little overshoot, and a scroll bar when the page is longer.
class SessionPageScroller
{
public:
    // Sets up the area and gives it a themed contents widget, which it returns.
    static CustomWidget *setUp(QScrollArea *area);
    // Fills a page with one such area, edge to edge, and returns the area's contents widget.
    static CustomWidget *fillPage(QWidget *page);
};

#endif // SESSIONPAGESCROLLER_H
