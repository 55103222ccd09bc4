#include "decrease.h"

#include "shared/percentchange/solve.h"

namespace korbesk {

constinit const percentchange::Change Decrease{
    .operation = percentchange::Operation::Subtract,
    .applyWords = u"Вычтем полученное число",
    .towardNumber = u" из исходного числа: ",
    .operatorText = u" - ",
    .formulaOpening = u" * (1 - ",
};

PressResult SolveThroughFraction(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentchange::SolveThroughFraction(Decrease, number, percent, locale);
}

PressResult SolveByFormula(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentchange::SolveByFormula(Decrease, number, percent, locale);
}

} // namespace korbesk
