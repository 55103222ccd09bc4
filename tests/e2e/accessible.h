// One object of a program's accessibility tree on the AT-SPI bus (the program itself, a window or
// a control), read the way a screen reader reads it. Every read asks the program afresh.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

class Accessible
{
public:
    // Refers to nothing.
    Accessible() = default;

    // The program with this process id, as the registry lists it; invalid while it lists none.
    static Accessible application(const QDBusConnection &bus, qint64 pid);

    bool isValid() const { return !service.isEmpty(); }

    QList<Accessible> children() const;
    QString name() const;
    // The role as AT-SPI names it: "push button", "text", "label", "filler", ...
    QString roleName() const;
    bool isFocused() const;
    // Place and size on the screen.
    QRect extents() const;
    // What a text box holds.
    QString text() const;

private:
    Accessible(QDBusConnection bus, QString service, QString path);

    QDBusMessage call(const char *interface, const char *method,
                      const QList<QVariant> &arguments = {}) const;
    QList<std::uint32_t> states() const;

    QDBusConnection bus{QString()};
    QString service;
    QString path;
};
