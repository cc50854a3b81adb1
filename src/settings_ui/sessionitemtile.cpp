/*
 * Implements a picture tile that carries a caption and a numeric id and keeps its proportions. The
 * constructor records the ratio of width to height; refitCaption then derives padding, width and
 * caption size from the current height, so whoever rescales a tile has to call it afterwards. A
 * language change swaps the text and goes through the same fitting.
 */
#include "sessionitemtile.h"

#include "widgets/base/barfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QVariant>

namespace {
const QString kBackground = QStringLiteral(":/icons/icons/SessionTools/Subjects/BgNotActive.png");
const QString kBackgroundActive
        = QStringLiteral(":/icons/icons/SessionTools/Subjects/BgActive.png");
const QString kThemeObject = QStringLiteral("SessionToolsItem");
const char *const kIdProperty = "id";
constexpr double kCaptionPixelPerHeight = 0.122;
// Room kept free on each side of the caption, per tile height.
constexpr double kCaptionPaddingPerHeight = 0.03;
} // namespace

// A size without height gets the ratio 1.0 instead of a division by zero.
SessionItemTile::SessionItemTile(const QSize &size, const QString &iconPath, int id,
                                 const QString &caption, QWidget *page)
    : CustomWidget(page)
    , m_widthPerHeight(size.height() > 0 ? double(size.width()) / size.height() : 1.0)
{
    // The caption is laid out here (wrapped, the tile widened); the widget only places it.
    setElideText(true);
    setFixedSize(size);
    setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    setBackgroundImagePath(kBackground, kBackgroundActive, Qt::KeepAspectRatio);
    setProperty(kIdProperty, id);
    setText(caption, Qt::AlignHCenter | Qt::AlignBottom);
    setTextWordWrap(true);
    refitCaption();
    setThemeObject(kThemeObject);
}

int SessionItemTile::id() const
{
    return property(kIdProperty).toInt();
}

// Keeps the bare pointers, so both strings must outlive the tile, as string literals do.
void SessionItemTile::setCaptionSource(const char *context, const char *source)
{
    m_context = context;
    m_source = source;
}

void SessionItemTile::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_source)
        return;
    setText(QCoreApplication::translate(m_context, m_source), Qt::AlignHCenter | Qt::AlignBottom);
    refitCaption();
}

// For a tile of 80 by 96 the ratio is 0.833: padding is 3, width 80, and the caption may take 80 -
// 6 - 1 = 73 pixels.
void SessionItemTile::refitCaption()
{
    // The tile keeps its card's width: the caption fits the card, not the card the caption.
    const int tileHeight = height();
    const int padding = qRound(tileHeight * kCaptionPaddingPerHeight);
    const int width = qRound(tileHeight * m_widthPerHeight);
    setTextMarginValues(padding, padding, 0, 0);
    setFixedWidth(width);
    BarFit::fitTileCaption(
            this, qMax(BarFit::readingPixelSize(), int(tileHeight * kCaptionPixelPerHeight)),
            width - 2 * padding - 1);
}

void SessionItemTile::addToGrid(QGridLayout *grid, QWidget *widget, int perRow)
{
    // Counted before the widget goes in: with 7 placed and 3 to a row, the next lands in row 2,
    // column 1, both counted from zero.
    const int n = grid->count();
    grid->addWidget(widget, n / perRow, n % perRow);
}

#include "moc_sessionitemtile.cpp"
