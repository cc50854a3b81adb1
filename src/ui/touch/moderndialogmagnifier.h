#ifndef MODERNDIALOGMAGNIFIER_H
#define MODERNDIALOGMAGNIFIER_H

#include "customtooldialog.h"

// The touch menu's zoom dialog: two buttons that ask the board to zoom out or in.
class ModernDialogMagnifier : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogMagnifier(QWidget *parent, bool docked, ToolSelection *tools = nullptr);
};

#endif // MODERNDIALOGMAGNIFIER_H
