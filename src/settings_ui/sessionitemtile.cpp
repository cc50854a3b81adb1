#include "sessionitemtile.h"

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
} // namespace

SessionItemTile::SessionItemTile(const QSize &size, const QString &iconPath, int id,
                                 const QString &caption, QWidget *page)
    : CustomWidget(page)
{
    setElideText(true);
    setFixedSize(size);
    setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    setBackgroundImagePath(kBackground, kBackgroundActive, Qt::KeepAspectRatio);
    setProperty(kIdProperty, id);
    setText(caption, Qt::AlignHCenter | Qt::AlignBottom);
    refitCaption();
    setThemeObject(kThemeObject);
}

int SessionItemTile::id() const
{
    return property(kIdProperty).toInt();
}

void SessionItemTile::refitCaption()
{
    setTextPixelSize(qMax(1, int(height() * kCaptionPixelPerHeight)));
    fitCaption();
}

void SessionItemTile::fitCaption()
{
    QFont font = getTextFont();
    while (QFontMetrics(font).horizontalAdvance(text()) > width() && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        setTextFont(font);
        font = getTextFont();
    }
}

void SessionItemTile::addToGrid(QGridLayout *grid, QWidget *widget, int perRow)
{
    const int n = grid->count();
    grid->addWidget(widget, n / perRow, n % perRow);
}
