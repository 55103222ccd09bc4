#pragma once

#include "pressresult.h"
#include "solution.h"

#include <QLocale>
#include <QStringView>

namespace percentfraction {

// One press of "Решение": the texts of the answer box and the two solution lines, in that order,
// for the typed number and percentage, or nothing when either reads as 0 or any value of the
// press leaves the double range. The answer box is written in `locale`'s format; the lines always
// use the point.
PressResult Solve(const Solution &solution, QStringView typedNumber, QStringView typedPercent,
                  const QLocale &locale);

} // namespace percentfraction
