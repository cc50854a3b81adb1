/*
 * Looks up an atom by name, waiting for the server's answer.
 */
#include "xcbatom.h"

#include <cstdlib>

xcb_atom_t xcbAtom(xcb_connection_t *connection, const QByteArray &name)
{
    // The 1 asks for existing atoms only, so a lookup never creates the name.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
            nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
