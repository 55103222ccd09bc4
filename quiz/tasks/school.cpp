/*
 * Supplies the school task: window layout, one draw, a derived value, text and answer.
 */
#include "school.h"

#include "numberrules.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace school {

const TaskLayout Layout{
    .caption = u"Задача №3",
    .title = u"Задача №3. Школа при Velmar.",
    .label1 = {3360, 360, 5055, 615},
    .label2 = {240, 1680, 10005, 1995},
    .label3 = {3360, 4320, 3015, 615},
    .text1 = {6600, 4320, 1815, 615},
    .command2 = {8640, 4320, 1935, 615},
    .image1 = {10800, 1440, 2880, 2520},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/school.svg",
    .answerBoxFirst = true,
};

float DrawCit(float r)
{
    // Gives 2 to 11 for r from 0 up to, but not including, 1; r = 0.5 gives 7. It cannot give 0,
    // which keeps the divisor in AnswerFormula above 0.
    return float(std::floor(double(r) * 10) + 2);
}

float PupFromCit(float Cit)
{
    return Cit * 5.0f;
}

QString TaskText(float Cit, float Pup)
{
    // The literal before Cit ends without a blank: the sign position gives the only one.
    return u"Из "_s + TextFromNumber(Pup) + u" учащихся школы при Velmar"_s + TextFromNumber(Cit) +
           u" - граждане Ondara. Сколько процентов учащихся этой школы составляют граждане Ondara?"_s;
}

float AnswerFormula(float Cit, float Pup)
{
    // Cit = 7 and Pup = 35 give 700 / 35 = 20. As Pup is five times Cit, the answer is 20 for each
    // draw.
    return (Cit * 100.0f) / Pup;
}

} // namespace school
