#ifndef ICONROOM_H
#define ICONROOM_H

#include <QSize>
#include <QString>

class QLabel;

// The part of a themed widget that its icon may fill. A caption laid along the widget's
// bottom edge keeps its line free, so the icon stands above it instead of under the text.
class IconRoom
{
public:
    // The whole widget, or the part above a shown caption aligned to the bottom.
    static QSize of(const QSize &widget, const QLabel *caption, const QString &text,
                    int bottomMargin);
    // Whether the room is smaller than the widget, and an icon in it keeps its proportions.
    static bool isShared(const QSize &widget, const QSize &room) { return widget != room; }
};

#endif // ICONROOM_H
