/*
 * Configures the shared percentage window to multiply a number by the fraction. With 30 and 25
 * percent, the answer is 30 * 0.25 = 7.5.
 */
#include "pelunda.h"

#include "calculatorrules.h"
#include "numberrules.h"

namespace pelunda {

// A product can fall below 1, so the result's writer is the one that puts a 0 before the point: 2
// at 25 percent ends in 0.5.
const percentfraction::Variant Pelunda{
    .caption = u"Pelunda",
    .heading = u"Нахождение Pelunda",
    .picture = u":/pictures/pelunda/pelunda.svg",
    .solution = {.operation = [](double number, double fraction) { return number * fraction; },
                 .decimals = 2,
                 .convertWord = u"Переведём ",
                 .applyWords = u"Умножим число",
                 .operatorText = u" * ",
                 .writeResult = FractionTextFromNumber},
};

} // namespace pelunda
