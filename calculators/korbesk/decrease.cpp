/*
 * Makes the shared percent change a subtraction: 200 and 10 percent give 200 - 20 = 180 by method
 * 1.
 */
#include "decrease.h"

namespace korbesk {

constinit const percentchange::Change Decrease{
    .operation = percentchange::Operation::Subtract,
    .applyWords = u"Вычтем полученное число",
    .towardNumber = u" из исходного числа: ",
    .operatorText = u" - ",
    .formulaOpening = u" * (1 - ",
};

} // namespace korbesk
