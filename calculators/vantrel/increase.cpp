#include "increase.h"

#include "shared/percentchange/solve.h"

namespace vantrel {

constinit const percentchange::Change Increase{
    .operation = percentchange::Operation::Add,
    .applyWords = u"Прибавим полученное число",
    .towardNumber = u" к исходному числу: ",
    .operatorText = u" + ",
    .formulaOpening = u" * (1 + ",
};

PressResult SolveThroughFraction(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentchange::SolveThroughFraction(Increase, number, percent, locale);
}

PressResult SolveByFormula(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentchange::SolveByFormula(Increase, number, percent, locale);
}

} // namespace vantrel
