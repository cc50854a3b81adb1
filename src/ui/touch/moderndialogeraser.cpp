#include "moderndialogeraser.h"

#include <QMap>

namespace {
constexpr int kEraserWidth = 40;
} // namespace

ModernDialogEraser::ModernDialogEraser(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    ToolSelection::ToolParams eraser;
    eraser.width = kEraserWidth;
    eraser.strokeColor = QColor();
    eraser.fillColor = QColor();
    eraser.penStyle = Qt::NoPen;
    setToolParamsMap({{ToolSelection::T_ERASER, eraser}});

    addTool(QStringLiteral("eraser_eraser"), tr("Eraser"), ToolSelection::T_ERASER_LINE);
    addTool(QStringLiteral("eraser_selection"), tr("Clear Selection"),
            ToolSelection::T_ERASER_SELECTDELETE);
    addTool(QStringLiteral("eraser_page"), tr("Clear Page"), ToolSelection::T_ERASER_PAGECLEAR);

    selectTool(ToolSelection::T_ERASER_LINE);
}
