// Korbesk's rules: a number decreased by a percentage, the amount taken from the number.
#pragma once

#include "pressresult.h"
#include "shared/percentchange/change.h"

#include <QLocale>
#include <QStringView>

namespace korbesk {

extern const percentchange::Change Decrease;

// "Способ 1" and "Способ 2": the shared methods with Korbesk's change.
PressResult SolveThroughFraction(QStringView number, QStringView percent, const QLocale &locale);
PressResult SolveByFormula(QStringView number, QStringView percent, const QLocale &locale);

} // namespace korbesk
