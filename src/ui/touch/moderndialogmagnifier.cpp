#include "moderndialogmagnifier.h"

ModernDialogMagnifier::ModernDialogMagnifier(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addParam(QStringLiteral("zoom_out"), tr("Zoom Out"), TP_ZOOM_OUT);
    addParam(QStringLiteral("zoom_in"), tr("Zoom In"), TP_ZOOM_IN);
}
