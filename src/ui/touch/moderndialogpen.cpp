/*
 * Fills the shared tool dialog with the pens and their settings rows. The constructor first turns
 * the stored pens into one parameter record per tool, keyed by tool number, and hands them to the
 * base class. It then adds the tools and the three parameter rows, and selects the hard pen only
 * after it has been added.
 */
#include "moderndialogpen.h"

#include "core/settings.h"

#include <QMap>

namespace {
const QString kLineColorIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/LineColor.png");
const QString kLineThicknessIcon
        = QStringLiteral(":/icons/icons/modernMenu/Tools/LineThickness.png");
const QString kTransparencyIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/Transparency.png");
} // namespace

ModernDialogPen::ModernDialogPen(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    // Read once: the dialog keeps its own records of the pens from here on.
    QMap<int, ToolSelection::ToolParams> params;
    // A copy held in a local, so both iterators of the loop belong to the same container.
    const auto pens = Settings::instance()->penTools;
    for (auto it = pens.cbegin(); it != pens.cend(); ++it) {
        ToolSelection::ToolParams record;
        record.width = it.value().pen.width();
        record.strokeColor = it.value().pen.color();
        // A default-constructed QColor is invalid, so the record carries no fill colour.
        record.fillColor = QColor();
        // The line style follows from the tool, not from the stored pen: the dotted pen gets
        // Qt::DotLine and every other key a solid line.
        record.penStyle = it.key() == ToolSelection::T_PEN_DOTTED ? Qt::DotLine : Qt::SolidLine;
        params.insert(it.key(), record);
    }
    setToolParamsMap(params);

    // QT_TR_NOOP only marks a caption for translation, so the base class receives the source text.
    addTool(QStringLiteral("pen_hard"), QT_TR_NOOP("Hard Pen"), ToolSelection::T_PEN_PEN);
    addTool(QStringLiteral("pen_dotted"), QT_TR_NOOP("Dotted Pen"), ToolSelection::T_PEN_DOTTED);
    addTool(QStringLiteral("pen_highlighter"), QT_TR_NOOP("Highlighter"),
            ToolSelection::T_PEN_HIGHTLIGHTER);
    addTool(QStringLiteral("pen_paintbrush"), QT_TR_NOOP("Paintbrush"),
            ToolSelection::T_PEN_PAINT_BRUSH);
    addTool(QStringLiteral("pen_chinese"), QT_TR_NOOP("Chinese Brush"),
            ToolSelection::T_PEN_CHINESE_BRUSH);
    addTool(QStringLiteral("pen_laser"), QT_TR_NOOP("Laser Pen"), ToolSelection::T_PEN_LASER);
    addTool(QStringLiteral("pen_magic"), QT_TR_NOOP("Magic Pen"), ToolSelection::T_PEN_MAGIC);
    addTool(QStringLiteral("pen_texture"), QT_TR_NOOP("Texture Pen"), ToolSelection::T_PEN_TEXTURE);

    addParam(kLineColorIcon, QT_TR_NOOP("Line Colour"), TP_LINE_COLOR);
    addParam(kLineThicknessIcon, QT_TR_NOOP("Line Thickness"), TP_SIZE);
    addParam(kTransparencyIcon, QT_TR_NOOP("Transparency"), TP_TRANSPARENCY);

    selectTool(ToolSelection::T_PEN_PEN);
    setFocusTracking(true);
}

#include "moc_moderndialogpen.cpp"
