#ifndef MODERNDIALOGPEN_H
#define MODERNDIALOGPEN_H

#include "customtooldialog.h"

// The touch menu's pen dialog: the eight freehand pens, each with its own remembered width,
// colour and transparency, and their line colour, thickness and transparency items.
class ModernDialogPen : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogPen(QWidget *parent, bool docked, ToolSelection *tools = nullptr);
};

#endif // MODERNDIALOGPEN_H
