/*
 * Drives an X display over a raw xcb connection: it starts a private Xvfb or joins a named
 * display, then waits for windows, sends them requests and reads their properties. The window
 * calls rest on a successful open(), which connects, finds the root window and selects the map
 * events that waitForMappedWindow() depends on. Both waiting methods drain the same event queue
 * and drop what does not match, so an event passed over by one wait is gone for the next.
 */
#include "xserver.h"

#include "childprocess.h"

#include <QStandardPaths>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace xsession {

namespace {

// xcb allocates replies, errors and events with malloc(), so they must be released with free() and
// not with delete.
struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

XServer::~XServer()
{
    // The connection is closed while the server still runs. On a display joined by name no Xvfb
    // was started, and StopChildProcess() returns at once.
    if (xcb)
        xcb_disconnect(xcb);
    StopChildProcess(xvfb);
}

bool XServer::startXvfb(QString *error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *error = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return false;
    }
    // -displayfd lets the server pick a free display and write its number to our pipe, so
    // servers started side by side never race for one number.
    if (xvfbLog.open())
        xvfb.setStandardErrorFile(xvfbLog.fileName());
    // Must come before start(), because the modifier runs in the child between fork and exec.
    EndWithThisProcess(xvfb);
    xvfb.start(program,
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb did not start: ") + xvfb.errorString();
        return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    // The number may arrive in pieces, and the newline marks it complete: "1" followed by "07\n"
    // becomes display :107. One ten-second budget covers the whole loop, and a server that exits
    // early makes waitForReadyRead() fail without using it up.
    while (!number.contains('\n')) {
        if (deadline.hasExpired() || !xvfb.waitForReadyRead(int(deadline.remainingTime()))) {
            *error = QStringLiteral("Xvfb reported no display: ") +
                     QString::fromLocal8Bit(xvfbLog.readAll());
            return false;
        }
        number += xvfb.readAllStandardOutput();
    }
    displayName = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

bool XServer::open(QString *error, const QString &display, int requestedWidth, int requestedHeight)
{
    // These values only size a private server. Further down they are replaced by the screen's real
    // size, which may differ on a display joined by name.
    width = requestedWidth;
    height = requestedHeight;
    if (display.isEmpty()) {
        if (!startXvfb(error))
            return false;
    } else {
        displayName = display;
    }

    int screenNumber = 0;
    xcb = xcb_connect(displayName.toLocal8Bit().constData(), &screenNumber);
    // xcb_connect() returns an object even when it fails, so the error has to be asked for. The
    // destructor disconnects in either case.
    if (xcb_connection_has_error(xcb)) {
        *error = QStringLiteral("cannot connect to X display ") + displayName;
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    // xcb_connect() reports which screen the display name selects: for ":5.1" the loop advances
    // once, for ":5" not at all.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    rootWindow = screens.data->root;
    width = screens.data->width_in_pixels;
    height = screens.data->height_in_pixels;

    // Before any program starts, so that no map can slip past.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request and xcb_request_check() wait for the server's verdict, so on success the
    // mask is already in force.
    const auto cookie =
        xcb_change_window_attributes_checked(xcb, rootWindow, XCB_CW_EVENT_MASK, &mask);
    if (Reply<xcb_generic_error_t> failure{xcb_request_check(xcb, cookie)}) {
        *error = QStringLiteral("cannot watch the root window of ") + displayName;
        return false;
    }
    return true;
}

xcb_atom_t XServer::atom(const char *name) const
{
    // The 0 has the server create an atom that does not exist yet, so XCB_ATOM_NONE from here
    // means that the request failed.
    const auto cookie = xcb_intern_atom(xcb, 0, uint16_t(qstrlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(xcb, cookie, nullptr)};
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<uint32_t> XServer::Property::words() const
{
    QList<uint32_t> result;
    // Only format 32 holds 4-byte items: 8 bytes give two words. Other formats give an empty list,
    // which the callers treat like an absent property.
    if (format != 32)
        return result;
    const auto *data = reinterpret_cast<const uint32_t *>(value.constData());
    result = QList<uint32_t>(data, data + value.size() / 4);
    return result;
}

XServer::Property XServer::property(xcb_window_t window, const char *name) const
{
    Property result;
    // The length counts 4-byte units, so at most 65536 * 4 = 262144 bytes are fetched and a longer
    // value is cut there.
    const auto cookie =
        xcb_get_property(xcb, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16);
    const Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(xcb, cookie, nullptr)};
    // An absent property is no error in X: the reply arrives, with XCB_ATOM_NONE as its type.
    if (!reply || reply->type == XCB_ATOM_NONE)
        return result;
    result.type = reply->type;
    result.format = reply->format;
    const int bytes = xcb_get_property_value_length(reply.get());
    result.value =
        QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), bytes);
    return result;
}

// Searches depth first for a window carrying this process id. A window that states an id settles
// its branch: a different id ends the search there without a look at its children.
xcb_window_t XServer::ownedWindow(xcb_window_t window, uint32_t pid, int depth) const
{
    const QList<uint32_t> owner = property(window, "_NET_WM_PID").words();
    if (!owner.isEmpty())
        return owner.front() == pid ? window : xcb_window_t(XCB_WINDOW_NONE);
    // A reparenting window manager maps its frame on the root; the program's window is inside.
    if (depth == 0)
        return XCB_WINDOW_NONE;
    const Reply<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(xcb, xcb_query_tree(xcb, window), nullptr)};
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (const xcb_window_t found = ownedWindow(children[i], pid, depth - 1))
            return found;
    }
    return XCB_WINDOW_NONE;
}

xcb_window_t XServer::waitForMappedWindow(QProcess &process, QDeadlineTimer deadline)
{
    const auto pid = uint32_t(process.processId());
    const int fd = xcb_get_file_descriptor(xcb);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(xcb)) {
            // Takes ownership at once, so each continue and return below frees the event.
            const Reply<xcb_generic_event_t> owned{event};
            // The top bit marks events that a client sent with SendEvent; masking it off lets them
            // match as well.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            // The event field names the window on which the notification was selected. A window
            // given to watch() reports its own map too, and the root comparison leaves that copy
            // out.
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            // Popups and tooltips bypass the window manager; only managed windows count.
            if (map->override_redirect || map->event != rootWindow)
                continue;
            // Depth 2 covers the mapped window, its children and its grandchildren, enough for a
            // client up to two levels inside a frame.
            if (const xcb_window_t window = ownedWindow(map->window, pid, 2))
                return window;
        }
        // Tested after the queue is drained, so a map that has already arrived still counts when
        // the deadline is up.
        if (xcb_connection_has_error(xcb) || deadline.hasExpired())
            return XCB_WINDOW_NONE;
        // waitForFinished(0) lets QProcess notice an exit without an event loop; state() alone
        // could go on saying that it runs.
        if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
            return XCB_WINDOW_NONE;
        // Short slices: the process's end is noticed between them, a map at once.
        pollfd watch{fd, POLLIN, 0};
        // An endless deadline reports -1 ms remaining, which poll() would take as a wait without
        // limit. Otherwise the slice shrinks towards the end: with 7 ms left it is 7.
        const qint64 slice =
            deadline.isForever() ? 20 : std::min<qint64>(20, deadline.remainingTime());
        ::poll(&watch, 1, int(slice));
    }
}

// Drops what has already arrived, without waiting, so that leftovers of one step are not taken for
// the result of the next.
void XServer::discardEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(xcb))
        std::free(event);
}

void XServer::watch(xcb_window_t window)
{
    // The root's mask covers only its direct children, so the unmap of a window inside a window
    // manager's frame needs this selection on the window itself, made before the unmap happens.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(xcb, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(xcb);
}

bool XServer::waitForUnmap(xcb_window_t window, QDeadlineTimer deadline)
{
    const int fd = xcb_get_file_descriptor(xcb);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(xcb)) {
            const Reply<xcb_generic_event_t> owned{event};
            if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == window)
                return true;
        }
        if (xcb_connection_has_error(xcb) || deadline.hasExpired())
            return false;
        pollfd watch{fd, POLLIN, 0};
        ::poll(&watch, 1, int(std::min<qint64>(20, deadline.remainingTime())));
    }
}

void XServer::sendDeleteWindow(xcb_window_t window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events it has selected. Closing is then up to that program.
    xcb_send_event(xcb, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(xcb);
}

void XServer::requestMinimise(xcb_window_t window) const
{
    // ICCCM: a WM_CHANGE_STATE message with IconicState, sent to the root for the window manager.
    constexpr uint32_t IconicState = 3;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_CHANGE_STATE");
    message.data.data32[0] = IconicState;
    xcb_send_event(xcb, 0, rootWindow,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(xcb);
}

xcb_window_t XServer::activeWindow() const
{
    const QList<uint32_t> active = property(rootWindow, "_NET_ACTIVE_WINDOW").words();
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : xcb_window_t(active.front());
}

bool XServer::isViewable(xcb_window_t window) const
{
    const Reply<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, window), nullptr)};
    // Viewable is stricter than mapped: a mapped window inside an unmapped parent does not count.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

QProcessEnvironment XServer::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // libxkbcommon-x11 copies the server's unterminated atom names with strndup(), which
    // AddressSanitizer's strict string checks reject although it is valid: on xcb they stay off.
    const QString sanitizer = QStringLiteral("ASAN_OPTIONS");
    // The option is appended, so existing ones stay: "abort_on_error=1" becomes
    // "abort_on_error=1:strict_string_checks=0". An unset variable stays unset.
    if (environment.contains(sanitizer))
        environment.insert(sanitizer, environment.value(sanitizer) +
                                          QStringLiteral(":strict_string_checks=0"));
    return environment;
}

} // namespace xsession
