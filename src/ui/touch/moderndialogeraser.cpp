/*
 * Offers three erasing tools that start from one shared parameter record, with the line eraser
 * selected from the start.
 */
#include "moderndialogeraser.h"

#include <QMap>

namespace {
constexpr int kEraserWidth = 40;
} // namespace

ModernDialogEraser::ModernDialogEraser(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    // The width is the only setting with a value here: default-constructed colours are invalid,
    // and Qt::NoPen draws no outline.
    ToolSelection::ToolParams eraser;
    eraser.width = kEraserWidth;
    eraser.strokeColor = QColor();
    eraser.fillColor = QColor();
    eraser.penStyle = Qt::NoPen;
    setToolParamsMap({{ToolSelection::T_ERASER, eraser}});

    addTool(QStringLiteral("eraser_eraser"), QT_TR_NOOP("Eraser"), ToolSelection::T_ERASER_LINE);
    addTool(QStringLiteral("eraser_selection"), QT_TR_NOOP("Clear Selection"),
            ToolSelection::T_ERASER_SELECTDELETE);
    addTool(QStringLiteral("eraser_page"), QT_TR_NOOP("Clear Page"),
            ToolSelection::T_ERASER_PAGECLEAR);

    selectTool(ToolSelection::T_ERASER_LINE);
}

#include "moc_moderndialogeraser.cpp"
