/*
 * Swaps the current tool for a wide line eraser when the set number of fingers is down, and gives
 * the saved tool and parameters back in finish().
 */
#include "gestureeraser.h"

#include "viewcontroller.h"

namespace {
// Width of the eraser while the palm rests on the board.
constexpr int kPalmEraserWidth = 40;
} // namespace

GestureEraser::GestureEraser(QObject *parent)
    : Gestures(parent)
{
    finish();
}

void GestureEraser::processTouchEvent(QTouchEvent *event)
{
    // While active, a further event must not save the eraser itself as the previous tool.
    if (active || event->touchPoints().size() != touchPointCount())
        return;
    ToolSelection *tools = ToolSelection::instance();
    previousTool = tools->currentTool();
    savedParams = tools->currentParams();

    // Ends the item begun with the old tool before the tool changes.
    ViewController::instance()->finalizeCurrentItem();

    ToolSelection::ToolParams eraserParams;
    eraserParams.width = kPalmEraserWidth;
    tools->setCurrentParams(eraserParams, true);
    tools->setCurrentTool(ToolSelection::T_ERASER_LINE);
    active = true;
}

void GestureEraser::finish()
{
    // A previous tool of 0 counts as nothing saved, so the current tool is then left alone.
    if (active && previousTool != 0) {
        ToolSelection *tools = ToolSelection::instance();
        ViewController::instance()->finalizeCurrentItem();
        tools->setCurrentParams(savedParams, true);
        tools->setCurrentTool(ToolSelection::Tools(previousTool));
    }
    active = false;
    previousTool = 0;
    savedParams = ToolSelection::ToolParams();
}

#include "moc_gestureeraser.cpp"
