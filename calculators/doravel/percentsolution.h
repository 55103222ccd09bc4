#pragma once

#include "pressresult.h"

#include <QLocale>
#include <QStringView>

namespace doravel {

// One press of "Решение": the texts of the answer box and the two solution lines, in that order,
// for the two typed numbers. Nothing when either reads as 0, when a value of the press leaves the
// double range, or when the percent does not fit a signed 16-bit integer. The answer is a whole
// percent, written alike in every regional format, so `locale` is not read.
PressResult PercentSolution(QStringView first, QStringView second, const QLocale &locale);

} // namespace doravel
