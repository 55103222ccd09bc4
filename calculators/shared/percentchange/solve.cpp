#include "solve.h"

#include "arithmetic.h"
#include "calculatorchecks.h"
#include "calculatorrules.h"
#include "numberrules.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace percentchange {

PressResult SolveThroughFraction(const Change &change, QStringView typedNumber,
                                 QStringView typedPercent, const QLocale &locale)
{
    const std::optional<TwoNumbers> typed = ReadTwoNumbers(typedNumber, typedPercent);
    if (!typed)
        return std::nullopt;
    const auto [Num, Pct] = *typed;

    const auto [Frac, Amt, Res] = StepsThroughFraction(change.operation, Num, Pct);
    // Huge inputs overflow the amount or the result, which would be written as "inf"; such a
    // press is rejected like any invalid input.
    if (!AllFinite({Amt, Res}))
        return std::nullopt;

    const QString fraction = FractionTextFromNumber(Frac);
    const QString amount = TextFromNumber(Amt);
    // In the order of the operation: Amt + Num, or Num - Amt.
    const QString operands = change.operation == Operation::Add
                                 ? QString(amount % change.operatorText % typedNumber)
                                 : QString(typedNumber % change.operatorText % amount);
    return QStringList{
        LocaleTextFromNumber(Res, locale),
        u"Превратим " % typedPercent % u"% в десятичную дробь: " % typedPercent % u" : 100 = " %
            fraction,
        u"Умножим число " % typedNumber % u" на получившуюся дробь: " % typedNumber % u" * " %
            fraction % u" = " % amount,
        change.applyWords % amount % change.towardNumber % operands % u" = " % TextFromNumber(Res),
    };
}

PressResult SolveByFormula(const Change &change, QStringView typedNumber, QStringView typedPercent,
                           const QLocale &locale)
{
    const std::optional<TwoNumbers> typed = ReadTwoNumbers(typedNumber, typedPercent);
    if (!typed)
        return std::nullopt;
    const auto [Num, Pct] = *typed;

    const double Res = ResultByFormula(change.operation, Num, Pct);
    // Only the product can leave the double range; 1 + Frac and 1 - Frac stay finite.
    if (!AllFinite({Res}))
        return std::nullopt;

    return QStringList{
        LocaleTextFromNumber(Res, locale),
        u"Применим формулу простых процентов"_s,
        typedNumber % change.formulaOpening % typedPercent % u" : 100) = " % TextFromNumber(Res),
        QString(),
    };
}

} // namespace percentchange
