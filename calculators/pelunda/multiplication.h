// Pelunda's rules: the given percentage of a number, the number times the fraction, rounded to
// hundredths.
#pragma once

#include "pressresult.h"
#include "shared/percentfraction/solution.h"

#include <QLocale>
#include <QStringView>

namespace pelunda {

extern const percentfraction::Solution Multiplication;

// "Решение": the shared worked solution with Pelunda's multiplication.
PressResult Solve(QStringView number, QStringView percent, const QLocale &locale);

} // namespace pelunda
