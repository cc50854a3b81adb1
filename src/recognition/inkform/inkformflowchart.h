#ifndef INKFORMFLOWCHART_H
#define INKFORMFLOWCHART_H

#include "inkformrecognizer.h"

class BPath;
class BText;

// The Inkform recogniser of the flow-chart tool. It keeps a note, a text object inside a
// shape, for every shape asked for one.
class InkformFlowChart : public InkformRecognizer
{
    Q_OBJECT
public:
    InkformFlowChart();

    // Flow-chart sketches are not read yet: every stroke is refused, so the board deletes it.
    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    void buildObjects() override;
    void reset() override;

    // The shape's note: the one made before, or a new text inside the shape, inset by 5,
    // handed to the board as an auxiliary item. Null for no shape.
    BText *noteForShape(BPath *shape);
};

#endif // INKFORMFLOWCHART_H
