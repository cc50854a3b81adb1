#include "moderndialogscratch.h"

ModernDialogScratch::ModernDialogScratch(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addTool(QStringLiteral("scratch_area"), tr("Scratch Area"), ToolSelection::T_SCRATCHCARD);
    addTool(QStringLiteral("scratch_reveal"), tr("Reveal"), ToolSelection::T_ERASER_SCRATCHCARD);
    selectTool(ToolSelection::T_SCRATCHCARD);
}
