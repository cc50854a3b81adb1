#ifndef XCBATOM_H
#define XCBATOM_H

#include <QByteArray>

#include <xcb/xcb.h>

// The X server's atom of that name, or XCB_ATOM_NONE where no client has made it yet (then no
// window can carry it either).
xcb_atom_t xcbAtom(xcb_connection_t *connection, const QByteArray &name);

#endif // XCBATOM_H
