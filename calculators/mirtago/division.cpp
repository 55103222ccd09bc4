#include "division.h"

#include "calculatorrules.h"
#include "numberrules.h"
#include "shared/percentfraction/solve.h"

namespace mirtago {

constinit const percentfraction::Solution Division{
    .operation = [](double number, double fraction) { return number / fraction; },
    .decimals = 0,
    .convertWord = u"Превратим ",
    .applyWords = u"Разделим число",
    .operatorText = u" : ",
    .writeResult = TextFromNumber,
};

PressResult Solve(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentfraction::Solve(Division, number, percent, locale);
}

} // namespace mirtago
