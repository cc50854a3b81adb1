#ifndef MODERNDIALOGMULTITOOL_H
#define MODERNDIALOGMULTITOOL_H

#include "customtooldialog.h"

#include <QList>

// The touch menu's "Draw" dialog: shapes, 3-D shapes and lines behind a type selector. Only
// the variants of the chosen kind show, and each kind remembers the variant chosen last.
class ModernDialogMultiTool : public CustomToolDialog
{
    Q_OBJECT
public:
    ModernDialogMultiTool(QWidget *parent, bool docked, ToolSelection *tools = nullptr);

public slots:
    void onToolClicked(ToolSelection::Tools tool);
    void changeType(ToolSelection::Tools tool);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The type selector's tool tips in the interface language.
    void retranslateTypes();
    void showFillColorFor(ToolSelection::Tools type);

    QList<QWidget *> m_lineItems;
    QList<QWidget *> m_shapeItems;
    QList<QWidget *> m_shape3dItems;
    ToolSelection::Tools m_lastLineTool = ToolSelection::T_LINE_LINE;
    ToolSelection::Tools m_lastShapeTool = ToolSelection::T_SHAPE_RECTANGLE;
    ToolSelection::Tools m_last3dShapeTool = ToolSelection::T_3DSHAPE_CUBE;
};

#endif // MODERNDIALOGMULTITOOL_H
