#ifndef SCREENGRABBER_H
#define SCREENGRABBER_H

#include <QPixmap>
#include <QRect>
#include <QString>

class QScreen;

// Takes pictures of the desktop for the screen tools. Capturing works on X11 (and on the
// headless platforms of tests); under Wayland a program may not read the screen, which it
// tells the user instead of handing out an empty picture as if it were one.
class ScreenGrabber
{
public:
    // Whether this session lets the program read the desktop.
    static bool isAvailable();
    // The message shown when it does not.
    static QString unavailableMessage();
    // The desktop area (in desktop coordinates, as grabWindow of window 0 takes them) as the
    // screen shows it; a null pixmap, with the user told why, when capturing is not possible.
    static QPixmap grabDesktop(QScreen *screen, const QRect &area);
};

#endif // SCREENGRABBER_H
