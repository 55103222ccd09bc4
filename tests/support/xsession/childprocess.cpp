/*
 * Ties a helper process to this one: the kernel signals the child when its parent dies, and an
 * orderly stop asks first and kills later.
 */
#include "childprocess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace xsession {

void EndWithThisProcess(QProcess &process)
{
    // Taken before the fork, so the child can compare it with getppid().
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // This process may have ended before the request took hold.
        if (::getppid() != parent)
            ::_exit(1);
    });
}

void StopChildProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace xsession
