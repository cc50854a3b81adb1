/*
 * Asks the X11 window manager how wide a frame it will draw and waits a limited time for the
 * answer. The request goes to the root window as a client message, while the answer arrives as a
 * property on the target window, so the code selects property events first, then sends, then
 * alternates between reading the property and waiting. It uses a connection of its own, so the
 * events it discards are not taken from Qt's.
 */
#include "frameextents.h"

#include "platform/xcbatom.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVector>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Lets each return in request() close the connection, a failed one included; unique_ptr skips the
// call for null.
struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The 32-bit values of a window's property, empty when it has none.
QVector<quint32> cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type, quint32 most)
{
    QVector<quint32> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr);
    // A missing property is reported with format 0 and leaves the list empty. The length is in
    // bytes: 16 bytes make 4 values.
    if (reply && reply->format == 32) {
        const int count = xcb_get_property_value_length(reply) / 4;
        values.resize(count);
        std::memcpy(values.data(), xcb_get_property_value(reply), size_t(count) * 4);
    }
    std::free(reply);
    return values;
}

// Steps to the screen of that number; XCB_WINDOW_NONE when the server lists fewer screens.
xcb_window_t rootOf(xcb_connection_t *connection, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0 && i < number; ++i)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}
} // namespace

QMargins FrameExtents::request(quintptr window, int waitMsecs)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QMargins();
    int number = 0;
    const Connection connection(xcb_connect(nullptr, &number));
    if (!connection || xcb_connection_has_error(connection.get()))
        return QMargins();
    xcb_connection_t *x = connection.get();
    const xcb_window_t root = rootOf(x, number);
    const xcb_atom_t request = xcbAtom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = xcbAtom(x, "_NET_FRAME_EXTENTS");
    // Only a window manager that says it answers is asked: without one nothing ever comes.
    const QVector<quint32> supported
            = cardinals(x, root, xcbAtom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !supported.contains(request))
        return QMargins();
    const auto target = xcb_window_t(window);
    const uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Selected before the request is sent: an answer written earlier than this would raise no
    // event to end the wait.
    xcb_change_window_attributes(x, target, XCB_CW_EVENT_MASK, &watched);
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof(message));
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);
    QElapsedTimer waited;
    waited.start();
    pollfd socket = {xcb_get_file_descriptor(x), POLLIN, 0};
    while (!xcb_connection_has_error(x)) {
        // Read before the first wait too, as the property may already be set.
        const QVector<quint32> frame = cardinals(x, target, extents, XCB_ATOM_CARDINAL, 4);
        // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
        // bottom: 1, 2, 24, 3 becomes (1, 24, 2, 3).
        if (frame.size() == 4)
            return QMargins(int(frame.at(0)), int(frame.at(2)), int(frame.at(1)), int(frame.at(3)));
        // Each change of one of the window's properties is a reason to look again; one may
        // have come in with the last reply.
        bool queued = false;
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(x)) {
            queued = true;
            std::free(event);
        }
        // Events xcb has already read no longer make the socket readable, so poll() is skipped
        // when some were queued. With waitMsecs 500 and 120 elapsed, it sleeps at most 380.
        const qint64 left = waitMsecs - waited.elapsed();
        if (left <= 0 || (!queued && ::poll(&socket, 1, int(left)) <= 0))
            break;
        // The events' contents don't matter, since the next turn reads the property again.
        while (xcb_generic_event_t *event = xcb_poll_for_event(x))
            std::free(event);
    }
    return QMargins();
}
