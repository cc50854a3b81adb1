#include "iconroom.h"

#include <QFontMetrics>
#include <QLabel>

QSize IconRoom::of(const QSize &widget, const QLabel *caption, const QString &text,
                   int bottomMargin)
{
    if (!caption || text.trimmed().isEmpty() || caption->isHidden()
        || !(caption->alignment() & Qt::AlignBottom))
        return widget;
    const QFontMetrics metrics(caption->font());
    int textHeight = metrics.height() * (text.count(QLatin1Char('\n')) + 1);
    // A wrapped caption takes the lines its words need in the caption's width.
    if (caption->wordWrap() && caption->width() > 0)
        textHeight = metrics.boundingRect(QRect(0, 0, caption->width(), 1 << 20), Qt::TextWordWrap,
                                          text)
                             .height();
    const int captionHeight = textHeight + bottomMargin;
    // A caption that would leave the icon almost nothing is drawn over it as before.
    if (captionHeight * 2 > widget.height())
        return widget;
    return QSize(widget.width(), widget.height() - captionHeight);
}
