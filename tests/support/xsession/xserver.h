// An X server for driving the suite's built programs from outside, as a window manager sees them:
// shared by the start-up benchmark and the end-to-end test.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <xcb/xcb.h>

#include <cstdint>

namespace xsession {

// One of the suite's programs that the build makes, as the build's generated table lists it.
struct BuiltProgram
{
    const char *name;
    const char *path;
};

// A connection to an X server that reports every map of a top-level window. The server is
// either one given by name or an Xvfb of its own, started on a free display and stopped with it.
class XServer
{
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Starts Xvfb with a screen of the given size, unless `display` names a server to use.
    // On failure returns false and says why in `error`.
    bool open(QString *error, const QString &display = {}, int width = 1280, int height = 1024);

    QString display() const { return displayName; }
    xcb_connection_t *connection() const { return xcb; }
    xcb_window_t root() const { return rootWindow; }
    int screenWidth() const { return width; }
    int screenHeight() const { return height; }

    xcb_atom_t atom(const char *name) const;

    // The value of a window's property (empty when the window has none), its type and format.
    struct Property
    {
        xcb_atom_t type = XCB_ATOM_NONE;
        int format = 0;
        QByteArray value;

        QList<uint32_t> words() const;
    };
    Property property(xcb_window_t window, const char *name) const;

    // Waits until `process` maps its first top-level window and returns it; XCB_WINDOW_NONE when
    // the process ends first or the deadline passes. Maps of other clients' windows are skipped.
    xcb_window_t waitForMappedWindow(QProcess &process, QDeadlineTimer deadline);

    // Drops the events received so far, so that the next wait sees only what happens after it.
    void discardEvents();

    // Reports from now on when the window itself is unmapped, also where the window manager
    // keeps its frame on the screen.
    void watch(xcb_window_t window);
    // Waits until a watched window is unmapped; false when the deadline passes first.
    bool waitForUnmap(xcb_window_t window, QDeadlineTimer deadline);

    // Asks the window to close, as a window manager does when its close box is clicked.
    void sendDeleteWindow(xcb_window_t window) const;

    // Asks the window manager to minimise the window, as a pager or task bar does.
    void requestMinimise(xcb_window_t window) const;

    // The window that the window manager says is active, XCB_WINDOW_NONE when there is none.
    xcb_window_t activeWindow() const;

    // Whether the window is mapped and all its ancestors are too, so that it can be seen.
    bool isViewable(xcb_window_t window) const;

    // The environment in which a program starts on this server's xcb platform.
    QProcessEnvironment programEnvironment() const;

private:
    bool startXvfb(QString *error);
    // `window` or a window inside it, down to `depth` levels, that belongs to process `pid`.
    xcb_window_t ownedWindow(xcb_window_t window, uint32_t pid, int depth) const;

    QProcess xvfb;
    // Xvfb's complaints, shown only when it fails: it warns about every display it tries.
    QTemporaryFile xvfbLog;
    QString displayName;
    xcb_connection_t *xcb = nullptr;
    xcb_window_t rootWindow = XCB_WINDOW_NONE;
    int width = 0;
    int height = 0;
};

} // namespace xsession
