/*
 * Draws a percentage and a half-year volume and asks for both halves together, with text and
 * answer read from the values of that one draw.
 */
#include "meat.h"

#include "numberrules.h"
#include "randomgenerator.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace meat {

float DrawPc(float r)
{
    // The 2 is added after the floor, so r from 0 up to but below 1 gives 2 to 11.
    return float(std::floor(double(r) * 10) + 2);
}

float DrawVol(float r)
{
    return float(std::floor(double(r) * 100 + 50) * 100);
}

QString TaskText(float Pc, float Vol)
{
    return u"За первую половину бюджетного года объем экспорта мяса из Ondara составил "_s +
           TextFromNumber(Vol) +
           u" т мяса. Во второй половине года планируется увеличить экспорт мяса на "_s +
           TextFromNumber(Pc) + u"%. Сколько тонн мяса составит экспорт за весь бюджетный год?"_s;
}

float AnswerFormula(float Pc, float Vol)
{
    // Vol 5000 with Pc 10 gives about 5500 for the second half, plus 5000 for the first: 10500.
    return (Vol * (1.0f + (Pc / 100.0f))) + Vol;
}

void Task::DrawValues(RandomGenerator &random)
{
    Pc = DrawPc(random.next());
    Vol = DrawVol(random.next());
}

QString Task::TaskText() const
{
    return meat::TaskText(Pc, Vol);
}

float Task::AnswerFormula() const
{
    return meat::AnswerFormula(Pc, Vol);
}

} // namespace meat
