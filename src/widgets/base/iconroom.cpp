#include "iconroom.h"

#include <QFontMetrics>
#include <QLabel>

QSize IconRoom::of(const QSize &widget, const QLabel *caption, const QString &text,
                   int bottomMargin)
{
    if (!caption || text.trimmed().isEmpty() || caption->isHidden()
        || !(caption->alignment() & Qt::AlignBottom))
        return widget;
    const int lines = text.count(QLatin1Char('\n')) + 1;
    const int captionHeight = QFontMetrics(caption->font()).height() * lines + bottomMargin;
    // A caption that would leave the icon almost nothing is drawn over it as before.
    if (captionHeight * 2 > widget.height())
        return widget;
    return QSize(widget.width(), widget.height() - captionHeight);
}
