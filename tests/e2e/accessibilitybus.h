// The desktop's accessibility service, private to the test: a session bus of its own, the AT-SPI
// bus launcher on it and the registry on the accessibility bus that the launcher opens. Programs
// started with its environment publish every control (name, state, text) there, as they do for a
// screen reader, which is how the test sees focus and texts from outside.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Starts the buses and the registry. On failure returns false and says why in `error`.
    bool start(QString *error);

    // What a program needs to find the service and to publish its controls without a screen
    // reader asking for them.
    void addTo(QProcessEnvironment &environment) const;

    // The accessibility bus, on which the programs' controls are read.
    QDBusConnection connection() const { return accessibility; }

private:
    bool startDaemon(QProcess &process, const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment, QString *error);

    QTemporaryDir runtimeDir;
    QProcess sessionDaemon;
    QProcess launcher;
    QProcess registry;
    QString sessionAddress;
    QDBusConnection session{QString()};
    QDBusConnection accessibility{QString()};
};
