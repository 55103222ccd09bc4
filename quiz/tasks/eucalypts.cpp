/*
 * Draws a whole percentage and a round count, puts both into the question and computes the answer
 * from the same two held values, so text and answer agree.
 */
#include "eucalypts.h"

#include "numberrules.h"
#include "randomgenerator.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace eucalypts {

float DrawPc(float r)
{
    return float(std::floor(double(r) * 10 + 1));
}

float DrawTr(float r)
{
    // An r of 0.37 gives 1.85 + 1, floor 2, so 200; with the factor 100, a whole percent of Tr is
    // a whole number of trees.
    return float(std::floor(double(r) * 5 + 1) * 100);
}

QString TaskText(float Pc, float Tr)
{
    // The literal before Pc ends without a blank: the sign position gives the only one.
    return u"На территории Velmar произрастало "_s + TextFromNumber(Tr) +
           u" эвкалипта(ов). Во избежание падения деревьев в период сезона дождей, была произведена вырубка некоторого числа эвкалиптов, в результате чего количество этих деревьев уменьшилось на"_s +
           TextFromNumber(Pc) + u"%. Сколько эвкалиптов осталось на территории Velmar?"_s;
}

float AnswerFormula(float Pc, float Tr)
{
    return Tr * (1.0f - (Pc / 100.0f));
}

void Task::DrawValues(RandomGenerator &random)
{
    // Pc takes the first generator value; swapping the draws would change both.
    Pc = DrawPc(random.next());
    Tr = DrawTr(random.next());
}

QString Task::TaskText() const
{
    return eucalypts::TaskText(Pc, Tr);
}

float Task::AnswerFormula() const
{
    return eucalypts::AnswerFormula(Pc, Tr);
}

} // namespace eucalypts
