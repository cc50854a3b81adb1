#ifndef MODERNDIALOGSCRATCH_H
#define MODERNDIALOGSCRATCH_H

#include "customtooldialog.h"

// The touch menu's scratch-card dialog: drawing a scratch area and revealing it.
class ModernDialogScratch : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogScratch(QWidget *parent, bool docked, ToolSelection *tools = nullptr);
};

#endif // MODERNDIALOGSCRATCH_H
