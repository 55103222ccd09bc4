/*
 * Runs Openbox as a child process on the given X server, cut off from the user's own settings and
 * session. QProcess applies its environment and output targets at launch, so start() sets them up
 * first, then polls the root window until the window manager announces itself there. A failed
 * start() leaves any process still running to the destructor.
 */
#include "windowmanager.h"

#include "childprocess.h"
#include "xserver.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

WindowManager::~WindowManager()
{
    // This runs before the members are destroyed, while the folder `home` that Openbox was given
    // still exists.
    xsession::StopChildProcess(openbox);
}

bool WindowManager::start(xsession::XServer &x, QString *error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        *error = QStringLiteral("openbox is not installed (Debian package openbox)");
        return false;
    }
    if (!home.isValid()) {
        *error =
            QStringLiteral("no temporary folder for the window manager: ") + home.errorString();
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    openbox.setProcessEnvironment(environment);
    // Its notes about menus and session management mean nothing here.
    openbox.setStandardOutputFile(QProcess::nullDevice());
    openbox.setStandardErrorFile(QProcess::nullDevice());
    xsession::EndWithThisProcess(openbox);
    openbox.start(program, {QStringLiteral("--sm-disable")});
    if (!openbox.waitForStarted(10000)) {
        *error = QStringLiteral("openbox did not start: ") + openbox.errorString();
        return false;
    }
    // It names its check window on the root once it has taken the screen.
    const QDeadlineTimer deadline(20000);
    // An exit noticed during the 20 ms wait ends the loop at once instead of using up the 20
    // seconds.
    while (x.property(x.root(), "_NET_SUPPORTING_WM_CHECK").words().isEmpty()) {
        // Waiting for its end is the pause between two looks.
        if (openbox.waitForFinished(20) || deadline.hasExpired()) {
            *error = QStringLiteral("openbox did not take the screen");
            return false;
        }
    }
    return true;
}
