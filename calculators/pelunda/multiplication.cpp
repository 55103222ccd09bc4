/*
 * Supplies multiplication to the shared percent-fraction solution: 45 and 15 percent give 45 *
 * 0.15 = 6.75.
 */
#include "multiplication.h"

#include "calculatorrules.h"
#include "numberrules.h"

namespace pelunda {

// Rounding to hundredths can leave decimals, hence the fraction writer for the result.
constinit const percentfraction::Solution Multiplication{
    .operation = [](double number, double fraction) { return number * fraction; },
    .decimals = 2,
    .convertWord = u"Переведём ",
    .applyWords = u"Умножим число",
    .operatorText = u" * ",
    .writeResult = FractionTextFromNumber,
};

} // namespace pelunda
