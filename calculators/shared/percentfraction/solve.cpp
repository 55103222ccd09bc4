#include "solve.h"

#include "calculatorchecks.h"
#include "calculatorrules.h"
#include "numberrules.h"

#include <QStringBuilder>

namespace percentfraction {

PressResult Solve(const Solution &solution, QStringView typedNumber, QStringView typedPercent,
                  const QLocale &locale)
{
    const std::optional<TwoNumbers> typed = ReadTwoNumbers(typedNumber, typedPercent);
    if (!typed)
        return std::nullopt;
    const auto [Num, Pct] = *typed;

    const double Frac = Pct / 100;
    const double exact = solution.operation(Num, Frac);
    const double Res = RoundHalfEven(exact, solution.decimals);
    // A fraction that underflowed to 0 or a result beyond the double range would be written as
    // "inf"; such a press is rejected like any invalid input.
    if (!AllFinite({exact, Res}))
        return std::nullopt;

    const QString number = TextFromNumber(Num);
    const QString fraction = FractionTextFromNumber(Frac);
    const QString firstLine = solution.convertWord % typedPercent % u"% в десятичную дробь: " %
                              typedPercent % u" : 100 = " % fraction;
    const QString secondLine = solution.applyWords % number % u" на получившуюся дробь: " % number %
                               solution.operatorText % fraction % u" = " %
                               solution.writeResult(Res);
    return QStringList{LocaleTextFromNumber(Res, locale), firstLine, secondLine};
}

} // namespace percentfraction
