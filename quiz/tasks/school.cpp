/*
 * Draws one number and derives the other from it, so the question varies while the exact
 * percentage is 20 for every draw.
 */
#include "school.h"

#include "numberrules.h"
#include "randomgenerator.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace school {

float DrawCit(float r)
{
    // Adding 2 keeps Cit, and with it the divisor Pup, above zero for r from 0 up.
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
    return (Cit * 100.0f) / Pup;
}

void Task::DrawValues(RandomGenerator &random)
{
    Cit = DrawCit(random.next());
    // Pup needs the Cit just drawn: 7 gives 35, and 700 / 35 is 20.
    Pup = PupFromCit(Cit);
}

QString Task::TaskText() const
{
    return school::TaskText(Cit, Pup);
}

float Task::AnswerFormula() const
{
    return school::AnswerFormula(Cit, Pup);
}

} // namespace school
