#ifndef SESSIONITEMTILE_H
#define SESSIONITEMTILE_H

#include "widgets/base/customwidget.h"

class QGridLayout;

// A tile of the session tools panel's pages: an instrument's or tool's picture on a card
// with its caption along the bottom. The caption shrinks until it fits the tile's width.
class SessionItemTile : public CustomWidget
{
    Q_OBJECT
public:
    SessionItemTile(const QSize &size, const QString &iconPath, int id, const QString &caption,
                    QWidget *page);

    int id() const;
    // Sets the caption's size from the tile's height again and fits it, after a rescale.
    void refitCaption();
    // Lowers the caption's pixel size one step at a time until it fits the tile's width.
    void fitCaption();

    // Places a widget after the ones already in the grid, perRow to a row.
    static void addToGrid(QGridLayout *grid, QWidget *widget, int perRow);
};

#endif // SESSIONITEMTILE_H
