#include "multiplication.h"

#include "calculatorrules.h"
#include "numberrules.h"
#include "shared/percentfraction/solve.h"

namespace pelunda {

constinit const percentfraction::Solution Multiplication{
    .operation = [](double number, double fraction) { return number * fraction; },
    .decimals = 2,
    .convertWord = u"Переведём ",
    .applyWords = u"Умножим число",
    .operatorText = u" * ",
    .writeResult = FractionTextFromNumber,
};

PressResult Solve(QStringView number, QStringView percent, const QLocale &locale)
{
    return percentfraction::Solve(Multiplication, number, percent, locale);
}

} // namespace pelunda
