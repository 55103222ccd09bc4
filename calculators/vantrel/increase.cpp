/*
 * Pairs the Add operation with wording and a formula opening that both describe adding, so they
 * must change together.
 */
#include "increase.h"

namespace vantrel {

constinit const percentchange::Change Increase{
    .operation = percentchange::Operation::Add,
    .applyWords = u"Прибавим полученное число",
    .towardNumber = u" к исходному числу: ",
    .operatorText = u" + ",
    .formulaOpening = u" * (1 + ",
};

} // namespace vantrel
