// The three lines of the results window, joined as they stand: nothing is trimmed or merged.
#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

QString PupilLine(const QVariant &Fio, const QVariant &Nm, const QString &Cl);
QString CountLine(std::uint8_t N);
// The flags of tasks 1 to 5, in that order.
QString TasksLine(const std::array<std::uint8_t, 5> &flags);
