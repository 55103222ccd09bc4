#pragma once

#include "pressresult.h"

#include <QString>

namespace doravel {

// One press of "Решение": the texts of the answer box and the two solution lines, in that order,
// for the two typed numbers. Nothing when either reads as 0, when a value of the press leaves the
// double range, or when the percent does not fit a signed 16-bit integer.
PressResult PercentSolution(const QString &first, const QString &second);

} // namespace doravel
