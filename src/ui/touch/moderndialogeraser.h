#ifndef MODERNDIALOGERASER_H
#define MODERNDIALOGERASER_H

#include "customtooldialog.h"

// The touch menu's eraser dialog: the eraser, clearing the selection and clearing the page.
class ModernDialogEraser : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogEraser(QWidget *parent, bool docked, ToolSelection *tools = nullptr);
};

#endif // MODERNDIALOGERASER_H
