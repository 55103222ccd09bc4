/*
 * Configures the shared percentage window to divide a number by the fraction. With 30 and 25
 * percent, the fraction is 0.25 and the answer is 30 / 0.25 = 120.
 */
#include "mirtago.h"

#include "calculatorrules.h"
#include "numberrules.h"

namespace mirtago {

// The result is already rounded to a whole number, so no digit is needed before a decimal point.
const percentfraction::Variant Mirtago{
    .caption = u"Mirtago",
    .heading = u"Нахождение Mirtago",
    .picture = u":/pictures/mirtago/mirtago.svg",
    .solution = {.operation = [](double number, double fraction) { return number / fraction; },
                 .decimals = 0,
                 .convertWord = u"Превратим ",
                 .applyWords = u"Разделим число",
                 .operatorText = u" : ",
                 .writeResult = TextFromNumber},
};

} // namespace mirtago
