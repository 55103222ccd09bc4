// Helper processes of a test or benchmark (X servers, window managers, buses) that must not
// outlive it, however it ends: a crash or a watchdog's abort runs no destructor.
#pragma once

class QProcess;

namespace xsession {

// Makes `process`, when it is started, end with a SIGTERM as soon as this process ends.
void EndWithThisProcess(QProcess &process);

// Ends a running `process` politely, and by force if it has not ended within five seconds.
void StopChildProcess(QProcess &process);

} // namespace xsession
