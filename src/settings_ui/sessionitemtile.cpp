#include "sessionitemtile.h"

#include "widgets/base/barfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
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
constexpr int kCaptionLines = 2;
} // namespace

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

void SessionItemTile::refitCaption()
{
    const int tileHeight = height();
    setTextPixelSize(qMax(BarFit::readingPixelSize(), int(tileHeight * kCaptionPixelPerHeight)));
    const int padding = qRound(tileHeight * kCaptionPaddingPerHeight);
    setTextMarginValues(padding, padding, 0, 0);
    setFixedWidth(fittingWidth(qRound(tileHeight * m_widthPerHeight), padding));
}

int SessionItemTile::fittingWidth(int designWidth, int padding) const
{
    // The caption keeps its size: it wraps between words onto a second line, and a word wider
    // than the tile, or a caption that would need a third line, widens the tile instead.
    const QFontMetrics metrics(getTextFont());
    int width = designWidth;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        width = qMax(width, metrics.horizontalAdvance(word) + 2 * padding + 1);
    const auto lines = [&](int w) {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, w - 2 * padding, 1 << 20),
                                                 Qt::TextWordWrap, text());
        return qRound(double(drawn.height()) / qMax(1, metrics.lineSpacing()));
    };
    while (lines(width) > kCaptionLines)
        width += qMax(1, padding);
    return width;
}

void SessionItemTile::addToGrid(QGridLayout *grid, QWidget *widget, int perRow)
{
    const int n = grid->count();
    grid->addWidget(widget, n / perRow, n % perRow);
}

#include "moc_sessionitemtile.cpp"
