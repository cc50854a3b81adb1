#ifndef COMPOSITINGMANAGER_H
#define COMPOSITINGMANAGER_H

// Whether the windowing system blends translucent windows over what lies beneath them. On X11
// that takes a compositing manager, which owns the selection _NET_WM_CM_S<screen>; without one
// a translucent window shows black where it should be clear.
class CompositingManager
{
public:
    // True on every platform but X11, where it asks the X server for the selection's owner.
    static bool isRunning();
};

#endif // COMPOSITINGMANAGER_H
