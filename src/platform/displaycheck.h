#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

#include <QString>

// Whether the window system the program is about to use can be reached. The X11 platform
// aborts the whole process when its display cannot be opened (over ssh, a wrong DISPLAY), so
// the program asks first and can end with a plain message instead.
class DisplayCheck
{
public:
    // False, with the display's name in *displayName, when the X display the program would
    // use cannot be opened. Other window systems (offscreen, Wayland) count as reachable:
    // their plug-ins report a failure themselves.
    static bool displayReachable(int argc, char **argv, QString *displayName);
};

#endif // DISPLAYCHECK_H
