#ifndef DESKTOPBACKDROP_H
#define DESKTOPBACKDROP_H

#include <QPixmap>
#include <QRect>

// Windows laid over the desktop (desktop annotation, spotlight, capture overlay, one-touch
// palette) are translucent. Where no compositing manager blends them they would show black,
// so they paint a snapshot of the screen, taken just before they open, as their backdrop.
class DesktopBackdrop
{
public:
    // Whether translucent windows need a backdrop here: no compositing manager runs.
    static bool isNeeded();
    // The screen area (in desktop coordinates) as it shows now, in logical pixels; a null
    // pixmap where no backdrop is needed or the screen cannot be read.
    static QPixmap take(const QRect &area);
};

#endif // DESKTOPBACKDROP_H
