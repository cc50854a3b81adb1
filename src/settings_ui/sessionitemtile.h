#ifndef SESSIONITEMTILE_H
#define SESSIONITEMTILE_H

#include "widgets/base/customwidget.h"

class QGridLayout;

// A tile of the session tools panel's pages: an instrument's or tool's picture on a card
// with its caption along the bottom, wrapped onto a second line where it is long and fitted
// to the card by the tiles' rule (BarFit::fitTileCaption).
class SessionItemTile : public CustomWidget
{
    Q_OBJECT
public:
    SessionItemTile(const QSize &size, const QString &iconPath, int id, const QString &caption,
                    QWidget *page);

    int id() const;
    // The untranslated caption and its translation context: the tile names itself anew in
    // each language chosen later.
    void setCaptionSource(const char *context, const char *source);
    // Sets the caption's size from the tile's height again and fits it, after a rescale.
    void refitCaption();

    // Places a widget after the ones already in the grid, perRow to a row.
    static void addToGrid(QGridLayout *grid, QWidget *widget, int perRow);

protected:
    void changeEvent(QEvent *event) override;

private:
    double m_widthPerHeight;
    const char *m_context = nullptr;
    const char *m_source = nullptr;
};

#endif // SESSIONITEMTILE_H
