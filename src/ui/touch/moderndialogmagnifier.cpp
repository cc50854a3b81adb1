/*
 * Adds two zoom buttons as parameters of the base dialog; no tool is added or selected here.
 */
#include "moderndialogmagnifier.h"

ModernDialogMagnifier::ModernDialogMagnifier(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addParam(QStringLiteral("zoom_out"), QT_TR_NOOP("Zoom Out"), TP_ZOOM_OUT);
    addParam(QStringLiteral("zoom_in"), QT_TR_NOOP("Zoom In"), TP_ZOOM_IN);
}

#include "moc_moderndialogmagnifier.cpp"
