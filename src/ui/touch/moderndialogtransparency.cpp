/*
 * Offers opacity steps as rows, each with a round black swatch drawn at its own alpha. Captions
 * show percentages, while the row values and the signal carry alpha.
 */
#include "moderndialogtransparency.h"

namespace {
const int kPercentages[] = {0, 20, 40, 60, 80, 100};
constexpr int kWidth = 100;
constexpr int kRowHeight = 30;
constexpr int kSwatchBorder = 2;
// Full opacity, the value of the 100% row.
constexpr int kStartValue = 255;
} // namespace

ModernDialogTransparency::ModernDialogTransparency(ModernMenuPos position, QWidget *parent)
    : ModernDialogValueList(position, kWidth, kStartValue, parent)
{
    for (int percentage : kPercentages) {
        // The row's key is the alpha, not the percentage: 20 gives 51, 60 gives 153 and 100 gives
        // 255.
        const int alpha = int(percentage * 0.01 * 255);
        addRow(alpha, QStringLiteral("%1%").arg(percentage), [alpha](QWidget *row) {
            auto *swatch = new CustomWidget(row);
            swatch->setBackgroundColor(QColor(0, 0, 0, alpha));
            swatch->setBackgroundEllipse(true);
            swatch->setBorder(true, QColor(Qt::gray), kSwatchBorder);
            swatch->setMinMaxDimensions(kRowHeight, kRowHeight);
            return swatch;
        });
    }
    connect(this, &ModernDialogValueList::valueChosen, this,
            &ModernDialogTransparency::transparencyChanged);
    finishRows();
}

// The swatch is a square of the row's height, so neither the value nor the row width matters.
void ModernDialogTransparency::scaleSample(int value, QWidget *sample, int rowWidth, int rowHeight)
{
    Q_UNUSED(value)
    Q_UNUSED(rowWidth)
    static_cast<CustomWidget *>(sample)->setMinMaxDimensions(rowHeight, rowHeight);
}

#include "moc_moderndialogtransparency.cpp"
