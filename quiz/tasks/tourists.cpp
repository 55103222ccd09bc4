/*
 * Draws an even percentage and a visitor count that is a multiple of it, so the total asked for is
 * a whole number of hundreds.
 */
#include "tourists.h"

#include "numberrules.h"
#include "randomgenerator.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tourists {

float DrawPc(float r)
{
    return float(2 * std::floor(double(r) * 10 + 1));
}

float DrawVs(float r, float Pc)
{
    return float(std::floor(double(r) * 10 + 1) * double(Pc));
}

QString TaskText(float Pc, float Vs)
{
    return u"По данным министерства туризма Ondara страну посетили "_s + TextFromNumber(Vs) +
           u" граждан Российской Федерации, что составило "_s + TextFromNumber(Pc) +
           u"% от общего числа всех туристов, побывавших в Ondara. Сколько всего туристов посетило Ondara?"_s;
}

float AnswerFormula(float Pc, float Vs)
{
    // Pc 6 and Vs 24 give 2400 / 6 = 400; the values must be drawn first, as the initial Pc of 0
    // would be the divisor.
    return (Vs * 100.0f) / Pc;
}

void Task::DrawValues(RandomGenerator &random)
{
    Pc = DrawPc(random.next());
    // Vs is built on the Pc set just above, so the two draws cannot change places.
    Vs = DrawVs(random.next(), Pc);
}

QString Task::TaskText() const
{
    return tourists::TaskText(Pc, Vs);
}

float Task::AnswerFormula() const
{
    return tourists::AnswerFormula(Pc, Vs);
}

} // namespace tourists
