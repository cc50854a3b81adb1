#ifndef FRAMEEXTENTS_H
#define FRAMEEXTENTS_H

#include <QMargins>
#include <QtGlobal>

// The frame a window manager is going to put round a window that has not shown yet. On X11 a
// window manager that supports _NET_REQUEST_FRAME_EXTENTS writes it to the window's
// _NET_FRAME_EXTENTS before the window is mapped; a window placed by it then stays where it
// was put once framed.
class FrameExtents
{
public:
    // The frame's left, top, right and bottom widths round the native window; null margins
    // on other platforms, without such a window manager, or when none answers within waitMsecs.
    static QMargins request(quintptr window, int waitMsecs = 500);
};

#endif // FRAMEEXTENTS_H
