#ifndef CLOCK_H
#define CLOCK_H

#include "widgets/base/customwidget.h"

class ClockWidget;
class QVBoxLayout;

// A small analogue clock that shows the current time over the board: a title bar with a move
// handle and a close button above the clock face.
class Clock : public CustomWidget
{
    Q_OBJECT
public:
    explicit Clock(QWidget *parent = nullptr);

    ClockWidget *face() const { return m_face; }

public slots:
    void showClock();
    void hideClock();
    void updateScale();

private:
    QVBoxLayout *m_layout = nullptr;
    CustomWidget *m_titleBar = nullptr;
    CustomWidget *m_moveHandle = nullptr;
    CustomWidget *m_closeButton = nullptr;
    ClockWidget *m_face = nullptr;
    double m_scale = 1.0;
};

#endif // CLOCK_H
