#include "moderndialogscratch.h"

ModernDialogScratch::ModernDialogScratch(QWidget *parent, bool docked)
    : CustomToolDialog(parent, docked)
{
    addTool(QStringLiteral("scratch_area"), tr("Scratch Area"), ToolSelection::T_SCRATCHCARD);
    addTool(QStringLiteral("scratch_reveal"), tr("Reveal"), ToolSelection::T_ERASER_SCRATCHCARD);
    selectTool(ToolSelection::T_SCRATCHCARD);
}
