#pragma once

#include "pressresult.h"

#include <QString>

#include <array>

namespace tesmola {

// The pass rate (marks 5, 4 and 3) and then the quality (marks 5 and 4) of a class, from the
// typed number of pupils and the typed counts of the marks 5, 4, 3 and 2.
PressResult MarkRates(const QString &total, const std::array<QString, 4> &marks);

} // namespace tesmola
