/*
 * Turns each question about a control into one blocking D-Bus call and unpacks the reply. An
 * object is just a connection, a service name and a path: application() finds a program's root
 * through the registry, and children() leads down from there. When the call fails, children(),
 * name() and extents() give an empty result, which a caller cannot tell from a truly empty one.
 */
#include "accessible.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// AT-SPI's state numbers (atspi-constants.h), bits of a two-word set.
constexpr int StateFocused = 12;
// Screen coordinates for Component.GetExtents.
constexpr std::uint32_t CoordinatesOnScreen = 0;
// In milliseconds: the longest that one read can hold up the test when a program does not answer.
const int CallTimeout = 10000;

// Unpacks an array of (service, path) structures, the form in which AT-SPI refers to objects. An
// error reply gives an empty list.
QList<std::pair<QString, QString>> objectReferences(const QDBusMessage &reply)
{
    QList<std::pair<QString, QString>> references;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return references;
    // The const matters: on a non-const QDBusArgument, beginStructure() picks the overload that
    // writes instead of the one that reads.
    const auto argument = reply.arguments().front().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString service;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> service >> path;
        argument.endStructure();
        references.append({service, path.path()});
    }
    argument.endArray();
    return references;
}

} // namespace

Accessible::Accessible(QDBusConnection bus, QString service, QString path)
    : bus(std::move(bus)), service(std::move(service)), path(std::move(path))
{}

Accessible Accessible::application(const QDBusConnection &bus, qint64 pid)
{
    const Accessible registry(bus, QStringLiteral("org.a11y.atspi.Registry"),
                              QStringLiteral("/org/a11y/atspi/accessible/root"));
    // The children of the registry's root are the running programs that have registered.
    for (const auto &[service, path] :
         objectReferences(registry.call("org.a11y.atspi.Accessible", "GetChildren"))) {
        // The bus daemon is asked which process owns the name, so the program itself need not
        // answer. If the owner has left meanwhile, the failed reply counts as 0 and does not match
        // a real process id.
        if (bus.interface()->servicePid(service).value() == pid)
            return Accessible(bus, service, path);
    }
    return Accessible(bus, QString(), QString());
}

// Waits without running the event loop. A timeout comes back as an error message, so callers check
// the reply's type before unpacking structured values.
QDBusMessage Accessible::call(const char *interface, const char *method,
                              const QList<QVariant> &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QLatin1StringView(interface), QLatin1StringView(method));
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, CallTimeout);
}

// Each child keeps the service from its own reference rather than the parent's, since a reference
// may point into another process.
QList<Accessible> Accessible::children() const
{
    QList<Accessible> result;
    for (const auto &[childService, childPath] :
         objectReferences(call("org.a11y.atspi.Accessible", "GetChildren")))
        result.append(Accessible(bus, childService, childPath));
    return result;
}

QString Accessible::name() const
{
    const QDBusMessage reply =
        call("org.freedesktop.DBus.Properties", "Get",
             {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a variant, hence the two steps of unwrapping.
    return reply.arguments().front().value<QDBusVariant>().variant().toString();
}

QString Accessible::roleName() const
{
    const QDBusMessage reply = call("org.a11y.atspi.Accessible", "GetRoleName");
    return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
}

QList<std::uint32_t> Accessible::states() const
{
    QList<std::uint32_t> words;
    const QDBusMessage reply = call("org.a11y.atspi.Accessible", "GetState");
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().front().value<QDBusArgument>() >> words;
    return words;
}

bool Accessible::isFocused() const
{
    const QList<std::uint32_t> words = states();
    // State n is bit n % 32 of word n / 32, so 12 is bit 12 of the first word, mask 0x1000. A
    // failed read has no words and counts as not focused.
    return !words.isEmpty() && (words.front() & (1u << StateFocused));
}

QRect Accessible::extents() const
{
    // The constant's unsigned type sets the D-Bus signature: the method takes a "u", and a plain
    // int would be sent as an "i".
    const QDBusMessage reply =
        call("org.a11y.atspi.Component", "GetExtents", {QVariant::fromValue(CoordinatesOnScreen)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    const auto argument = reply.arguments().front().value<QDBusArgument>();
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    return {x, y, width, height};
}

QString Accessible::text() const
{
    // From the first character to the end, which AT-SPI writes as -1.
    const QDBusMessage reply = call("org.a11y.atspi.Text", "GetText", {0, -1});
    return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
}
