/*
 * Offers the text tools in the shared tool dialog, and starts on the plain text tool for every
 * kind of bar.
 */
#include "moderndialogtext.h"

namespace {
// The main window's bar; the split view's bar is kind 1.
constexpr int kMainWindowKind = 0;
} // namespace

ModernDialogText::ModernDialogText(QWidget *parent, int kind, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    addTool(QStringLiteral("text_text"), QT_TR_NOOP("Text"), ToolSelection::T_TEXT);
    // Any kind other than 0 leaves the dialog with a single tool.
    if (kind == kMainWindowKind) {
        addTool(QStringLiteral("text_handwriting"), QT_TR_NOOP("Handwriting to Text"),
                ToolSelection::T_TEXT_WORD);
        addTool(QStringLiteral("text_stt"), QT_TR_NOOP("Speech to Text"),
                ToolSelection::T_TEXT_STT);
        addTool(QStringLiteral("text_search"), QT_TR_NOOP("Text Search"),
                ToolSelection::T_TEXT_SEARCH);
    }
    // This tool is added whatever the kind, so the selection holds for both forms.
    selectTool(ToolSelection::T_TEXT);
}

#include "moc_moderndialogtext.cpp"
