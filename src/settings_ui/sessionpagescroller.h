#ifndef SESSIONPAGESCROLLER_H
#define SESSIONPAGESCROLLER_H

class CustomWidget;
class QScrollArea;

// The touch scrolling of the session tools panel's pages: a frameless scroll area without
// scroll bars that a finger drags, with a soft stop and little overshoot.
class SessionPageScroller
{
public:
    // Sets up the area and gives it a themed contents widget, which it returns.
    static CustomWidget *setUp(QScrollArea *area);
};

#endif // SESSIONPAGESCROLLER_H
