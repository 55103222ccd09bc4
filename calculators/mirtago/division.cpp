/*
 * Supplies division to the shared percent-fraction solution: 30 and 20 percent give 30 / 0.2 =
 * 150.
 */
#include "division.h"

#include "calculatorrules.h"
#include "numberrules.h"

namespace mirtago {

// The lambda captures nothing, so it converts to the plain function pointer that Solution holds.
constinit const percentfraction::Solution Division{
    .operation = [](double number, double fraction) { return number / fraction; },
    .decimals = 0,
    .convertWord = u"Превратим ",
    .applyWords = u"Разделим число",
    .operatorText = u" : ",
    .writeResult = TextFromNumber,
};

} // namespace mirtago
