/*
 * Offers line widths as rows, each with a black sample line beside a caption such as 5pt. The base
 * class keeps the rows and the chosen value, and a tap leaves here as sizeChanged.
 */
#include "moderndialogsize.h"

namespace {
const int kWidths[] = {2, 3, 5, 7, 10, 15, 20};
constexpr int kWidth = 120;
constexpr int kRowHeight = 30;
// One of kWidths, so the start value has a row.
constexpr int kStartSize = 10;
} // namespace

ModernDialogSize::ModernDialogSize(ModernMenuPos position, QWidget *parent)
    : ModernDialogValueList(position, kWidth, kStartSize, parent)
{
    for (int width : kWidths) {
        addRow(width, QStringLiteral("%1pt").arg(width), [this, width](QWidget *row) {
            auto *line = new CustomWidget(row);
            line->setBackgroundColor(Qt::black);
            line->setBackgroundRounded(true, width, false);
            // Half of the 100 pixels that rowWidth() gives for a width of 120; the caption takes
            // the other half.
            line->setMinMaxDimensions(rowWidth() / 2, kRowHeight);
            return line;
        });
    }
    connect(this, &ModernDialogValueList::valueChosen, this, &ModernDialogSize::sizeChanged);
    finishRows();
}

void ModernDialogSize::scaleSample(int value, QWidget *sample, int rowWidth, int rowHeight)
{
    auto *line = static_cast<CustomWidget *>(sample);
    line->setMinMaxDimensions(int(rowWidth * 0.5), rowHeight);
    // The sample keeps the real thickness of its width.
    line->setBackgroundRounded(true, value, false);
}

#include "moc_moderndialogsize.cpp"
