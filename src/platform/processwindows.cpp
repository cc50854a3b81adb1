/*
 * Finds out whether a process, or one descended from it, has a window showing on X11.
 * windowShown() first collects the process ids from /proc, then walks the window tree of the
 * screens from their roots, and stops at the first viewable window that matches by process id or
 * by class name. When the platform is not X11 or the connection fails, the answer is Unknown
 * rather than NotShown.
 */
#include "processwindows.h"

#include "platform/xcbatom.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// Top-level windows, the frames a window manager puts around them, and what those hold.
constexpr int kTreeDepth = 3;
// Counted in 32-bit units, so at most 4096 bytes of a property are read.
constexpr uint32_t kLongLength = 1024;

// The raw bytes of a property; empty when the atom does not exist, the window is gone or the
// property has another type.
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return QByteArray();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, kLongLength),
            nullptr);
    QByteArray value;
    if (reply && reply->type == type)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// What one walk needs. The connection is borrowed and must stay open until the walk ends.
// windowClass must already be in lower case, because belongs() lowers only the window's own names;
// left empty, it turns the class test off.
struct Search
{
    xcb_connection_t *connection = nullptr;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    QSet<qint64> pids;
    QByteArray windowClass;

    bool belongs(xcb_window_t window) const
    {
        const QByteArray pid = property(connection, window, pidAtom, XCB_ATOM_CARDINAL);
        // The size is checked first, as a window without the property yields no bytes to read a
        // number from.
        if (pid.size() >= int(sizeof(uint32_t))
            && pids.contains(*reinterpret_cast<const uint32_t *>(pid.constData())))
            return true;
        if (windowClass.isEmpty())
            return false;
        // WM_CLASS holds the instance name and the class name, each ended by a zero.
        const QByteArray names = property(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        // The last zero leaves an empty piece: "xterm\0XTerm\0" splits into "xterm", "XTerm" and
        // "".
        for (const QByteArray &name : names.split('\0')) {
            if (!name.isEmpty() && name.toLower() == windowClass)
                return true;
        }
        return false;
    }

    // Viewable means that the window and all its ancestors are mapped. A window destroyed since it
    // was listed gives no reply and counts as not shown.
    bool viewable(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return shown;
    }

    // Depth counts the levels still to test: 3 covers the parent's children, grandchildren and
    // great-grandchildren. Skipping a child that is not viewable loses nothing, since no window
    // inside it can be viewable either.
    bool findBelow(xcb_window_t parent, int depth) const
    {
        xcb_query_tree_reply_t *tree
                = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr);
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        // Copied because the children lie inside the reply, which is freed before the search goes
        // deeper.
        const QList<xcb_window_t> list(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
        for (xcb_window_t child : list) {
            if (!viewable(child))
                continue;
            if (belongs(child) || (depth > 1 && findBelow(child, depth - 1)))
                return true;
        }
        return false;
    }
};
} // namespace

QSet<qint64> ProcessWindows::processTree(qint64 pid)
{
    // Parent of every process, from /proc/<pid>/stat: "pid (name) state ppid ...", where the
    // name may itself hold spaces and parentheses.
    QHash<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process may end between the listing and this read; it is then left out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int nameEnd = line.lastIndexOf(')');
        if (nameEnd < 0)
            continue;
        // Skips the parenthesis and the space after it, so field 0 is the state and field 1 the
        // parent: "42 (a b) S 7" records 7 as the parent of 42.
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(id, fields.at(1).toLongLong());
    }
    QSet<qint64> tree{pid};
    // The hash has no useful order, so passes repeat until one adds nothing. With 12 the child of
    // 11 and 11 of 10, a pass from 10 that meets 12 first adds only 11, and the next adds 12.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (tree.contains(it.value()) && !tree.contains(it.key())) {
                tree.insert(it.key());
                grown = true;
            }
        }
    }
    return tree;
}

ProcessWindows::Answer ProcessWindows::windowShown(qint64 pid, const QString &windowClass)
{
    // A keyboard on another window system than the program's is not for its teacher anyway.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return Unknown;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return Unknown;
    }
    Search search;
    search.connection = connection;
    search.pidAtom = xcbAtom(connection, QByteArrayLiteral("_NET_WM_PID"));
    search.pids = processTree(pid);
    search.windowClass = windowClass.toLower().toUtf8();
    bool found = false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem && !found; xcb_screen_next(&screens))
        found = search.findBelow(screens.data->root, kTreeDepth);
    xcb_disconnect(connection);
    return found ? Shown : NotShown;
}
