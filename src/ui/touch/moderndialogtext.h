#ifndef MODERNDIALOGTEXT_H
#define MODERNDIALOGTEXT_H

#include "customtooldialog.h"

// The touch menu's text dialog. The main window's bar (kind 0) adds handwriting, speech and
// text search to the text tool; a split-view bar keeps only the text tool.
class ModernDialogText : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogText(QWidget *parent, int kind, bool docked, ToolSelection *tools = nullptr);
};

#endif // MODERNDIALOGTEXT_H
