/*
 * Sets up the shared two-method window to increase a number, so 200 and 25 percent give 250.
 */
#include "form1.h"

namespace vantrel {

// The formula opening leaves its bracket open; the solver closes it after the percent.
const percentchange::Variant Vantrel{
    .caption = u"Vantrel",
    .heading = u"Vantrel",
    .picture = u":/pictures/vantrel/vantrel.svg",
    .change = {.operation = percentchange::Operation::Add,
               .applyWords = u"Прибавим полученное число",
               .towardNumber = u" к исходному числу: ",
               .operatorText = u" + ",
               .formulaOpening = u" * (1 + "},
};

Form1::Form1() : percentchange::Form1(Vantrel) {}

} // namespace vantrel
