/*
 * Sets up the shared tool dialog with two scratch-card tools, marking an area and revealing it,
 * and starts on the area tool.
 */
#include "moderndialogscratch.h"

ModernDialogScratch::ModernDialogScratch(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addTool(QStringLiteral("scratch_area"), QT_TR_NOOP("Scratch Area"),
            ToolSelection::T_SCRATCHCARD);
    addTool(QStringLiteral("scratch_reveal"), QT_TR_NOOP("Reveal"),
            ToolSelection::T_ERASER_SCRATCHCARD);
    selectTool(ToolSelection::T_SCRATCHCARD);
}

#include "moc_moderndialogscratch.cpp"
