/*
 * Compares as double, which holds each 32-bit answer exactly, so 20.5 does not pass for 20.
 */
#include "answerscoring.h"

#include "numberrules.h"

bool IsRightAnswer(QStringView typed, std::int32_t answer)
{
    return !typed.isEmpty() && NumberFromText(typed) == double(answer);
}
