#ifndef BARFIT_H
#define BARFIT_H

class QFont;
class QString;

// The sizing rule of the touch bar and its bands, kept in one place: a control keeps its
// size at scale 1 times the interface scale and never shrinks to fit; what the bar has no
// room for goes to an overflow control at its end, and captions keep a reading size.
class CustomWidget;

class BarFit
{
public:
    // A length given for scale 1, at the interface scale.
    static int scaled(int scale1Length);
    // The smallest caption font, in pixels: about 9 pixels from base line to cap at scale 1.
    static int readingPixelSize();
    // The same for a bar that keeps a scale of its own.
    static int readingPixelSize(double scale);
    // The caption broken into lines no wider than width at the font, between its words, and
    // inside a word only where the word alone is wider: every character stays shown.
    static QString wrapped(const QString &text, const QFont &font, int width);

    // The size a tile's caption shrinks to before a word that still does not fit is cut:
    // three quarters of the reading size.
    static int smallestTilePixelSize();
    // Fits a tile's caption (its text()) into room pixels across, the one rule of every tile:
    // from largest down, one pixel at a time, until each word fits and the caption takes at
    // most two lines, never below smallestTilePixelSize(); a word still wider there ends in an
    // ellipsis, and the tile names itself whole in its tool tip.
    static void fitTileCaption(CustomWidget *tile, int largest, int room);
};

#endif // BARFIT_H
