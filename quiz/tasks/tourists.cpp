/*
 * Supplies the tourists task: window layout, two linked draws, text and answer, for r from 0 up
 * to, but not including, 1.
 */
#include "tourists.h"

#include "numberrules.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tourists {

const TaskLayout Layout{
    .caption = u"Задача №2",
    .title = u"Задача №2. Туристическая мекка.",
    .label1 = {3480, 480, 4695, 615},
    .label2 = {240, 1800, 10005, 1995},
    .label3 = {3120, 4440, 3015, 615},
    .text1 = {6360, 4440, 1815, 615},
    .command2 = {8400, 4440, 2055, 615},
    .image1 = {10680, 1440, 3000, 2640},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/tourists.svg",
    .answerBoxFirst = false,
};

float DrawPc(float r)
{
    // Gives the even numbers 2 to 20; r = 0.5 gives 2 * 6 = 12.
    return float(2 * std::floor(double(r) * 10 + 1));
}

float DrawVs(float r, float Pc)
{
    // With Pc = 12, r = 0.25 gives 3 * 12 = 36.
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
    // Vs is a whole multiple of Pc, so the division comes out even: 36 * 100 / 12 = 300. The draws
    // keep Pc at 2 or more.
    return (Vs * 100.0f) / Pc;
}

} // namespace tourists
