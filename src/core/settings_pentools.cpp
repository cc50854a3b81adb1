// The pen-tool table: default width and colour of each freehand pen.
#include "settings.h"

namespace {
// Out of 255, so about 30 percent opaque: what lies under the stroke stays visible.
constexpr int kHighlighterAlpha = 77;

PenToolSettings makeRow(int tool, const QString &name, const QString &sizeKey,
                        const QString &colorKey, int width, const QColor &color)
{
    PenToolSettings row;
    row.tool = tool;
    row.name = name;
    row.sizeKey = sizeKey;
    row.colorKey = colorKey;
    row.pen = QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return row;
}
} // namespace

// Builds both pen tables from one list of rows, keyed by tool. The names are translated as the
// rows are made, so a language chosen later shows only after another call.
void Settings::initPenTools()
{
    QColor highlighter(Qt::black);
    highlighter.setAlpha(kHighlighterAlpha);

    // The texture pen has no colour key of its own: it shares the magic pen's.
    const QList<PenToolSettings> rows = {
            makeRow(ToolSelection::T_PEN_PEN, tr("Pen"), QStringLiteral("settingPenSize"),
                    QStringLiteral("settingPenColor"), 2, Qt::black),
            makeRow(ToolSelection::T_PEN_DOTTED, tr("Dotted Pen"),
                    QStringLiteral("settingsDottedSize"), QStringLiteral("settingsDottedColor"), 2,
                    Qt::black),
            makeRow(ToolSelection::T_PEN_HIGHTLIGHTER, tr("Highlighter"),
                    QStringLiteral("settingHighlighterSize"),
                    QStringLiteral("settingHighlighterColor"), 16, highlighter),
            makeRow(ToolSelection::T_PEN_CHINESE_BRUSH, tr("Chinese Brush"),
                    QStringLiteral("settingChineseSize"), QStringLiteral("settingChineseColor"), 12,
                    Qt::black),
            makeRow(ToolSelection::T_PEN_PAINT_BRUSH, tr("Paint Brush"),
                    QStringLiteral("settingPaintSize"), QStringLiteral("settingPaintColor"), 12,
                    Qt::black),
            makeRow(ToolSelection::T_PEN_LASER, tr("Laser Pen"), QStringLiteral("settingLaserSize"),
                    QStringLiteral("settingLaserColor"), 8, Qt::black),
            makeRow(ToolSelection::T_PEN_MAGIC, tr("Magic Pen"), QStringLiteral("settingMagicSize"),
                    QStringLiteral("settingMagicColor"), 12, Qt::black),
            makeRow(ToolSelection::T_PEN_TEXTURE, tr("Texture Pen"),
                    QStringLiteral("settingTextureSize"), QStringLiteral("settingMagicColor"), 12,
                    Qt::black)};

    // Emptied first so that a repeated call leaves no row behind that is not in the list.
    penTools.clear();
    for (const PenToolSettings &row : rows)
        penTools.insert(row.tool, row);
    // A copy, not a second view: from here on a change through currentPenToolSettings() leaves
    // penTools alone, and the other way round.
    currentPenTools = penTools;
}

// An unknown tool gets a default-constructed row added to the table, so the lookup cannot fail but
// can grow it. The reference is into the table; do not keep it across initPenTools(), which
// rebuilds the rows.
PenToolSettings &Settings::penToolSettings(int tool)
{
    return penTools[tool];
}

PenToolSettings &Settings::currentPenToolSettings(int tool)
{
    return currentPenTools[tool];
}
