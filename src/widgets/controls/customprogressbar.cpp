/*
 * A progress bar whose look is chosen from ready style sheets, starting with the framed one. The
 * percentage format is set, but the text stays hidden until it is made visible.
 */
#include "customprogressbar.h"

namespace {
const QString kFramedStyle = QStringLiteral(
        "QProgressBar { background-color: rgb(255,255,255); border: 2px solid rgb(145,145,145); "
        "border-radius: 5px; }\n"
        "QProgressBar::chunk { background-color: rgb(0,153,151); width: 20px; }");
const QString kBlockStyle = QStringLiteral(
        "QProgressBar { background-color: rgb(255,255,255); border: 1px solid rgb(255,255,255); }\n"
        "QProgressBar::chunk { background-color: rgb(0,150,44); width: %1px; margin: %2px; }");
constexpr double kBlockPerHeight = 0.4;
constexpr double kMarginPerBlock = 0.1;
} // namespace

CustomProgressBar::CustomProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setFormat(QStringLiteral("%p%"));
    setProgressStyle(FramedStyle);
}

void CustomProgressBar::setProgressStyle(CustomProgressBar::ProgressStyle style)
{
    switch (style) {
    case FramedStyle:
        setStyleSheet(kFramedStyle);
        break;
    case BlockStyle: {
        // The sheet holds fixed pixel numbers taken from the present height, so set the style
        // again after the height changes. A height of 50 gives blocks 20 wide with a margin of 2.
        const int block = int(height() * kBlockPerHeight);
        setStyleSheet(kBlockStyle.arg(block).arg(block * kMarginPerBlock, 0, 'g'));
        break;
    }
    default:
        // Other values drop the sheet, and the bar falls back to the look it inherits.
        setStyleSheet(QString());
        break;
    }
}

#include "moc_customprogressbar.cpp"
