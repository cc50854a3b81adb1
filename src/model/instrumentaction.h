/*
 * Builds action classes from a type number and a ToolSelection member function, both fixed at
 * compile time, so one template serves the show actions and another the hide actions. execute()
 * calls that function on the ToolSelection instance; a show action passes it the stored position,
 * a hide action passes nothing. The aliases at the end pair each number with its function.
 */
#ifndef INSTRUMENTACTION_H
#define INSTRUMENTACTION_H

#include "records/toolselection.h"
#include "positionaction.h"

// Page actions that show or hide a teaching instrument. They only ask: the tool state's
// signal reaches whoever launches the instruments.
template<int Type, void (ToolSelection::*Show)(QPoint)>
class ShowInstrumentAction : public PositionAction
{
public:
    ShowInstrumentAction(int x, int y)
        : PositionAction(Type, x, y)
    {
    }
    // Show is a pointer to a member function, so it needs an object to be called on:
    // ShowRulerTool(40, 25) calls showRuler() on the instance with position().
    void execute() override { (ToolSelection::instance()->*Show)(position()); }
};

// Derives from Action directly, since hiding needs no point.
template<int Type, void (ToolSelection::*Hide)()>
class HideInstrumentAction : public Action
{
public:
    HideInstrumentAction()
        : Action(Type)
    {
    }
    void execute() override { (ToolSelection::instance()->*Hide)(); }
};

// The type numbers are those of stored documents.
using ShowRulerTool = ShowInstrumentAction<0, &ToolSelection::showRuler>;
using HideRulerTool = HideInstrumentAction<1, &ToolSelection::hideRuler>;
using ShowProtractorTool = ShowInstrumentAction<2, &ToolSelection::showProtractor>;
using HideProtractorTool = HideInstrumentAction<3, &ToolSelection::hideProtractor>;
using ShowGeoProtractorTool = ShowInstrumentAction<4, &ToolSelection::showGeoProtractor>;
using HideGeoProtractorTool = HideInstrumentAction<5, &ToolSelection::hideGeoProtractor>;
using ShowProtractorToggleableTool
        = ShowInstrumentAction<6, &ToolSelection::showProtractorToggleable>;
using HideProtractorToggleableTool
        = HideInstrumentAction<7, &ToolSelection::hideProtractorToggleable>;
using ShowCompassTool = ShowInstrumentAction<8, &ToolSelection::showCompass>;
using HideCompassTool = HideInstrumentAction<9, &ToolSelection::hideCompass>;
using ShowTriangleTool = ShowInstrumentAction<10, &ToolSelection::showTriangleSquare>;
using HideTriangleTool = HideInstrumentAction<11, &ToolSelection::hideTriangleSquare>;

#endif // INSTRUMENTACTION_H
