#pragma once

#include "change.h"
#include "pressresult.h"

#include <QLocale>
#include <QStringView>

namespace percentchange {

// One press of "Способ 1": the texts of the answer box and the three solution lines, in that
// order, for the typed number and percent, or nothing when either reads as 0 or any value of the
// press leaves the double range. The answer is written in `locale`'s format; the lines always
// use the point and repeat the typed texts as they stand.
PressResult SolveThroughFraction(const Change &change, QStringView typedNumber,
                                 QStringView typedPercent, const QLocale &locale);

// One press of "Способ 2", likewise: the answer, the formula's name, its working, and an empty
// third line, so that no line of method 1 is left beneath.
PressResult SolveByFormula(const Change &change, QStringView typedNumber, QStringView typedPercent,
                           const QLocale &locale);

// The two methods as presses of one program's change, so that a window's design can hold them as
// plain function pointers: `ThroughFraction<vantrel::Increase>`.
template <const Change &change>
PressResult ThroughFraction(QStringView typedNumber, QStringView typedPercent,
                            const QLocale &locale)
{
    return SolveThroughFraction(change, typedNumber, typedPercent, locale);
}

template <const Change &change>
PressResult ByFormula(QStringView typedNumber, QStringView typedPercent, const QLocale &locale)
{
    return SolveByFormula(change, typedNumber, typedPercent, locale);
}

} // namespace percentchange
