/*
 * Supplies the eucalypts task: window layout, draws, text and answer. The ranges below assume r
 * from 0 up to, but not including, 1.
 */
#include "eucalypts.h"

#include "numberrules.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace eucalypts {

const TaskLayout Layout{
    .caption = u"Задача №5",
    .title = u"Задача №5. Эвкалипты.",
    .label1 = {3720, 720, 4695, 615},
    .label2 = {240, 2040, 10005, 1995},
    .label3 = {3360, 4680, 3015, 615},
    .text1 = {6600, 4680, 1815, 615},
    .command2 = {8640, 4680, 1935, 615},
    .image1 = {10680, 1680, 3120, 2640},
    .buttonCaption = u"Посмотреть результаты",
    .picture = u":/pictures/kvarnis/eucalypts.svg",
    .answerBoxFirst = false,
};

float DrawPc(float r)
{
    // Gives 1 to 10 percent.
    return float(std::floor(double(r) * 10 + 1));
}

float DrawTr(float r)
{
    // Gives 100 to 500 in steps of 100, so that a whole percentage of the trees is a whole number;
    // r = 0.5 gives 3 * 100 = 300.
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
    // With 300 trees and 7 % this is 300 * 0.93 = 279. Pc / 100 is usually inexact in binary; the
    // caller's rounding to an integer removes the small error.
    return Tr * (1.0f - (Pc / 100.0f));
}

} // namespace eucalypts
