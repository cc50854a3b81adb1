#include "moderndialogtext.h"

namespace {
// The main window's bar; the split view's bar is kind 1.
constexpr int kMainWindowKind = 0;
} // namespace

ModernDialogText::ModernDialogText(QWidget *parent, int kind, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addTool(QStringLiteral("text_text"), tr("Text"), ToolSelection::T_TEXT);
    if (kind == kMainWindowKind) {
        addTool(QStringLiteral("text_handwriting"), tr("Handwriting to Text"),
                ToolSelection::T_TEXT_WORD);
        addTool(QStringLiteral("text_stt"), tr("Speech to Text"), ToolSelection::T_TEXT_STT);
        addTool(QStringLiteral("text_search"), tr("Text Search"), ToolSelection::T_TEXT_SEARCH);
    }
    selectTool(ToolSelection::T_TEXT);
}
