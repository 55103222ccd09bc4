/*
 * Brings up a session bus daemon, the AT-SPI bus launcher and the registry, in that order, since
 * each needs an address that the step before it yields. start() carries those addresses forward in
 * one growing environment: the session address goes in before the launcher starts, the
 * accessibility address before the registry does. addTo() hands the session address to other
 * programs, so it is of use only after start() has returned true. When start() fails halfway, the
 * processes it has launched stay in the members until the destructor stops them.
 */
#include "accessibilitybus.h"

#include "childprocess.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

// Qt keeps connections in a process-wide table under these names, and connecting again under a
// name in use returns the existing connection. Keep one AccessibilityBus alive per process at a
// time.
const QString SessionName = QStringLiteral("e2e-session");
const QString AccessibilityName = QStringLiteral("e2e-accessibility");

// The given folders win over PATH, because libexec programs are usually not on it. The result is
// empty when neither has the program, which start() tests for.
QString findProgram(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.isExecutable())
            return candidate.filePath();
    }
    return QStandardPaths::findExecutable(name);
}

// Polls until `name` has an owner on `bus`, or the deadline passes.
bool waitForName(const QDBusConnection &bus, const QString &name, QDeadlineTimer deadline)
{
    // A failed query yields false, so it counts as "not yet" and polling goes on until the
    // deadline. The name is tested before the deadline, so an owner that is already there is
    // accepted even with no time left.
    while (!bus.interface()->isServiceRegistered(name).value()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // A named connection closes only when its last QDBusConnection object is gone, so the members
    // let go before the names are disconnected.
    accessibility = QDBusConnection(QString());
    session = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(AccessibilityName);
    QDBusConnection::disconnectFromBus(SessionName);
    // The registry and the launcher go first: they belong on the buses they use.
    xsession::StopChildProcess(registry);
    xsession::StopChildProcess(launcher);
    xsession::StopChildProcess(sessionDaemon);
}

// True means only that the program was launched. Whether it is ready to serve is for start() to
// find out, from a printed address or from a name appearing on a bus.
bool AccessibilityBus::startDaemon(QProcess &process, const QString &program,
                                   const QStringList &arguments,
                                   const QProcessEnvironment &environment, QString *error)
{
    // The environment and the error redirection are read at launch, so they are set before
    // start().
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    xsession::EndWithThisProcess(process);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *error = program + QStringLiteral(" did not start: ") + process.errorString();
        return false;
    }
    return true;
}

bool AccessibilityBus::start(QString *error)
{
    const QStringList libexec = {QStringLiteral("/usr/libexec"),
                                 QStringLiteral("/usr/lib/at-spi2-core")};
    // All three programs are looked up before any is launched, so a missing package leaves nothing
    // running.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString launcherProgram = findProgram(QStringLiteral("at-spi-bus-launcher"), libexec);
    const QString registryProgram = findProgram(QStringLiteral("at-spi2-registryd"), libexec);
    if (daemon.isEmpty() || launcherProgram.isEmpty() || registryProgram.isEmpty()) {
        *error = QStringLiteral("the accessibility service is not installed (Debian packages "
                                "dbus-daemon and at-spi2-core)");
        return false;
    }
    if (!runtimeDir.isValid()) {
        *error = QStringLiteral("no temporary folder for the buses: ") + runtimeDir.errorString();
        return false;
    }

    // Nothing of the test's own desktop, if it has one, is used or disturbed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // Sockets placed in the runtime folder land in the temporary one. It is removed with its
    // member, which is after the destructor's body has stopped the daemons.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());

    if (!startDaemon(sessionDaemon, daemon,
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")},
                     environment, error))
        return false;
    // The address can arrive in pieces, so output is collected until a line is complete. The ten
    // seconds cover the whole wait, not each piece, and a daemon that exits early ends it sooner
    // because waitForReadyRead() then returns false.
    QByteArray printed;
    const QDeadlineTimer addressDeadline(10000);
    while (!printed.contains('\n')) {
        if (addressDeadline.hasExpired() ||
            !sessionDaemon.waitForReadyRead(int(addressDeadline.remainingTime()))) {
            *error = QStringLiteral("the session bus gave no address");
            return false;
        }
        printed += sessionDaemon.readAllStandardOutput();
    }
    sessionAddress = QString::fromUtf8(printed.left(printed.indexOf('\n')));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);

    // QDBusConnection::sessionBus() would not do here: it takes its address from this process's
    // own environment, not from the one built above.
    session = QDBusConnection::connectToBus(sessionAddress, SessionName);
    if (!session.isConnected()) {
        *error =
            QStringLiteral("cannot connect to the session bus: ") + session.lastError().message();
        return false;
    }
    // It opens the accessibility bus at once, not on the first program's question.
    if (!startDaemon(launcher, launcherProgram, {QStringLiteral("--launch-immediately")},
                     environment, error))
        return false;
    // A launched process does not own its name yet. Asking for the address before it does could
    // fail or make the bus activate another launcher.
    if (!waitForName(session, QStringLiteral("org.a11y.Bus"), QDeadlineTimer(20000))) {
        *error = QStringLiteral("the AT-SPI bus launcher did not come up");
        return false;
    }
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid() || address.value().isEmpty()) {
        *error =
            QStringLiteral("the AT-SPI bus launcher gave no address: ") + address.error().message();
        return false;
    }
    accessibility = QDBusConnection::connectToBus(address.value(), AccessibilityName);
    if (!accessibility.isConnected()) {
        *error = QStringLiteral("cannot connect to the accessibility bus: ") +
                 accessibility.lastError().message();
        return false;
    }

    // Started here rather than by the bus on a program's first call, so that it is ours to stop.
    environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), address.value());
    if (!startDaemon(registry, registryProgram, {}, environment, error))
        return false;
    // The registry claims its name on the accessibility bus, so that is the bus to watch, not the
    // session bus.
    if (!waitForName(accessibility, QStringLiteral("org.a11y.atspi.Registry"),
                     QDeadlineTimer(20000))) {
        *error = QStringLiteral("the AT-SPI registry did not come up");
        return false;
    }
    return true;
}

// Only the variables named here change; the display and the runtime folder stay as the caller set
// them.
void AccessibilityBus::addTo(QProcessEnvironment &environment) const
{
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    // Without this variable a program asks org.a11y.Bus on the session bus for the address. An
    // inherited value would take precedence and could lead to another bus.
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}
