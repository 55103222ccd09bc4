// A real window manager on the test's own X server: the programs' windows are framed, placed,
// focused and minimised by it, as on a pupil's desktop.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace xsession {
class XServer;
}

class WindowManager
{
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Starts Openbox with its default configuration on the server and waits until it manages
    // the screen. On failure returns false and says why in `error`.
    bool start(xsession::XServer &x, QString *error);

private:
    QProcess openbox;
    // Its configuration home: a user's own settings would change how it focuses windows.
    QTemporaryDir home;
};
