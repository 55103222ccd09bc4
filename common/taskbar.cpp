/*
 * Edits the window's _NET_WM_STATE property over Qt's own X11 connection: it resolves two atoms,
 * reads the current list, appends the skip-taskbar atom if absent and writes the whole list back.
 * Without a connection or either atom, the property stays untouched.
 */
#include "taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

namespace {

// Waits for the server's reply. The 0 lets the server create a missing atom, so XCB_ATOM_NONE
// means that no reply came.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

void KeepOutOfTaskBar(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    // winId() creates the native window if there is none yet, so the property has a window to sit
    // on.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // Keep whatever states Qt has already written and add ours once.
    std::vector<xcb_atom_t> states;
    const auto cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            // The length is in bytes: 12 bytes hold 3 atoms.
            states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
    }
    if (std::find(states.begin(), states.end(), skipTaskbar) == states.end())
        states.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    // xcb only queues requests; flushing sends the change now.
    xcb_flush(connection);
}
