#pragma once

#include "pressresult.h"

#include <QString>

#include <array>

namespace lisnoya {

// The shares of the health groups I, II and III, in this order, from the typed number of pupils
// and the typed count of each group.
PressResult GroupShares(const QString &total, const std::array<QString, 3> &groups);

} // namespace lisnoya
