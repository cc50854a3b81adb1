#ifndef ROOMFIT_H
#define ROOMFIT_H

class QSize;

// A window that takes a smaller layout when the free board has less room than its usual size
// (large keys at a large scale on a small screen). Its placement tells it the room before it
// places it, also when there is room again for the usual size.
class RoomFit
{
public:
    virtual ~RoomFit() = default;

    // The largest size the window may take, its frame already counted.
    virtual void fitRoom(const QSize &room) = 0;
};

#endif // ROOMFIT_H
