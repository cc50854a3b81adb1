/*
 * Works out pixel sizes at the interface scale and fits text into narrow places. Lengths and font
 * sizes are multiplied by the scale in Settings and rounded. A tile caption is first shrunk, then
 * has its long words cut, while wrapped breaks text into lines without changing the font.
 */
#include "barfit.h"

#include "core/settings.h"
#include "widgets/base/customwidget.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <QtMath>

namespace {
constexpr int kReadingPixelSize = 12;
constexpr int kSmallestTilePixelSize = 9;
constexpr int kTileCaptionLines = 2;

bool captionFits(const QFont &font, const QString &text, int room)
{
    const QFontMetrics metrics(font);
    // Word wrap does not break inside a word, so one that is too wide would stick out however many
    // lines there are.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room)
            return false;
    }
    const QRect drawn = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
    // Turns the height into a line count: 29 pixels at a spacing of 15 gives 2 and fits, 44 gives
    // 3 and does not.
    return qRound(double(drawn.height()) / qMax(1, metrics.lineSpacing())) <= kTileCaptionLines;
}

// Each word wider than room cut to it.
QString elidedCaption(const QFont &font, const QString &text, int room)
{
    const QFontMetrics metrics(font);
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        word = metrics.elidedText(word, Qt::ElideRight, room);
    return words.join(QLatin1Char(' '));
}
} // namespace

int BarFit::scaled(int scale1Length)
{
    return qRound(scale1Length * Settings::instance()->uiScale);
}

int BarFit::readingPixelSize()
{
    return readingPixelSize(Settings::instance()->uiScale);
}

int BarFit::readingPixelSize(double scale)
{
    return qRound(kReadingPixelSize * scale);
}

QString BarFit::wrapped(const QString &text, const QFont &font, int width)
{
    if (width <= 0)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, as it decides where
        // the line ends.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

int BarFit::smallestTilePixelSize()
{
    // At least 1, because a font's pixel size must be above zero.
    return qMax(1, qRound(kSmallestTilePixelSize * Settings::instance()->uiScale));
}

void BarFit::fitTileCaption(CustomWidget *tile, int largest, int room)
{
    auto *label = tile->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!label)
        return;
    const QString text = tile->text();
    // A largest size below the usual minimum is kept, not raised.
    const int smallest = qMin(largest, smallestTilePixelSize());
    QFont font = tile->getTextFont();
    int size = largest;
    font.setPixelSize(size);
    while (size > smallest && !captionFits(font, text, room))
        font.setPixelSize(--size);
    tile->setTextPixelSize(size);
    const bool whole = captionFits(font, text, room);
    label->setText(whole ? text : elidedCaption(font, text, room));
    // The tooltip is cleared only when it equals the caption, so a different one set elsewhere
    // survives.
    if (!whole)
        tile->setToolTip(text);
    else if (tile->toolTip() == text)
        tile->setToolTip(QString());
}
