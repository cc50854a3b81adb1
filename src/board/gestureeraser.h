#ifndef GESTUREERASER_H
#define GESTUREERASER_H

#include "gestures.h"
#include "records/toolselection.h"

// The palm eraser: three resting fingers switch to the line eraser, and lifting the hand
// puts the previous tool and its parameters back.
class GestureEraser : public Gestures
{
    Q_OBJECT
public:
    explicit GestureEraser(QObject *parent = nullptr);

    void processTouchEvent(QTouchEvent *event) override;
    void finish();

    bool isActive() const { return active; }
    int previousToolValue() const { return previousTool; }

private:
    bool active = false;
    int previousTool = 0;
    ToolSelection::ToolParams savedParams;
};

#endif // GESTUREERASER_H
