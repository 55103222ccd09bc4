// Mirtago's rules: the whole of which a number is the given percentage, the number divided by the
// fraction and rounded to a whole number.
#pragma once

#include "pressresult.h"
#include "shared/percentfraction/solution.h"

#include <QLocale>
#include <QStringView>

namespace mirtago {

extern const percentfraction::Solution Division;

// "Решение": the shared worked solution with Mirtago's division.
PressResult Solve(QStringView number, QStringView percent, const QLocale &locale);

} // namespace mirtago
