// Vantrel's rules: a number increased by a percentage, the amount added to the number.
#pragma once

#include "pressresult.h"
#include "shared/percentchange/change.h"

#include <QLocale>
#include <QStringView>

namespace vantrel {

extern const percentchange::Change Increase;

// "Способ 1" and "Способ 2": the shared methods with Vantrel's change.
PressResult SolveThroughFraction(QStringView number, QStringView percent, const QLocale &locale);
PressResult SolveByFormula(QStringView number, QStringView percent, const QLocale &locale);

} // namespace vantrel
