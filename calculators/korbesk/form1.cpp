/*
 * Describes the decreasing kind of the shared percentage window as plain data, its texts, picture
 * and operation, and hands that to the base class.
 */
#include "form1.h"

namespace korbesk {

const percentchange::Variant Korbesk{
    .caption = u"Korbesk",
    .heading = u"Korbesk",
    .picture = u":/pictures/korbesk/korbesk.svg",
    .change = {.operation = percentchange::Operation::Subtract,
               .applyWords = u"Вычтем полученное число",
               .towardNumber = u" из исходного числа: ",
               .operatorText = u" - ",
               .formulaOpening = u" * (1 - "},
};

Form1::Form1() : percentchange::Form1(Korbesk) {}

} // namespace korbesk
