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

// The press of one program's solution, so that a window's design can hold it as a plain function
// pointer: `Press<mirtago::Division>`.
template <const Solution &solution>
PressResult Press(QStringView typedNumber, QStringView typedPercent, const QLocale &locale)
{
    return Solve(solution, typedNumber, typedPercent, locale);
}

} // namespace percentfraction
