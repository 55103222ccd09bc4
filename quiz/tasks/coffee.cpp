/*
 * Builds the coffee task: four draws give a harvest in tonnes and three provinces' percentages,
 * and the answer is the fourth province's share in kilograms.
 */
#include "coffee.h"

#include "numberrules.h"
#include "randomgenerator.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace coffee {

float DrawWt(float r)
{
    // With r from 0 to just below 1 this gives whole numbers from 1 to 100; 0.5 gives 51.
    return float(std::floor(double(r) * 100 + 1));
}

float DrawP1(float r)
{
    return float(std::floor(double(r) * 50 + 1));
}

float DrawP2(float r)
{
    return float(std::floor(double(r) * 30 + 1));
}

float DrawP3(float r)
{
    return float(std::floor(double(r) * 10 + 1));
}

QString TaskText(float Wt, float P1, float P2, float P3)
{
    return u"В четырех провинциях Ondara был собран урожай кофе общим весом "_s +
           TextFromNumber(Wt) + u" т. В провинции Dessavo было собрано "_s + TextFromNumber(P1) +
           u"% всего урожая кофе, в провинции Kurmala - "_s + TextFromNumber(P2) +
           u"%, в провинции Tibbenu - "_s + TextFromNumber(P3) +
           u"%. Сколько килограмм кофе было собрано в провинции Orrasta?"_s;
}

float AnswerFormula(float Wt, float P1, float P2, float P3)
{
    // At least 100 - 50 - 30 - 10 = 10 percent remains. The largest product, 100000 * 97 =
    // 9700000, is below 2^24, so the float result is exact and can be compared for equality. For
    // 40 t and 20, 10 and 5 percent: 40000 * 65 / 100 = 26000.
    return ((Wt * 1000.0f) * (((100.0f - P1) - P2) - P3)) / 100.0f;
}

void Task::DrawValues(RandomGenerator &random)
{
    // One draw per value in this fixed order; reordering would change the task that a seed gives.
    Wt = DrawWt(random.next());
    P1 = DrawP1(random.next());
    P2 = DrawP2(random.next());
    P3 = DrawP3(random.next());
}

QString Task::TaskText() const
{
    return coffee::TaskText(Wt, P1, P2, P3);
}

float Task::AnswerFormula() const
{
    return coffee::AnswerFormula(Wt, P1, P2, P3);
}

} // namespace coffee
