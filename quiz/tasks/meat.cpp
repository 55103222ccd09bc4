/*
 * Supplies the meat task: window layout, draws, text and answer, for r from 0 up to, but not
 * including, 1.
 */
#include "meat.h"

#include "numberrules.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace meat {

const TaskLayout Layout{
    .caption = u"Задача №4",
    .title = u"Задача №4. Экспорт мяса Ondara. ",
    .label1 = {3360, 600, 5055, 615},
    .label2 = {240, 1920, 10005, 1995},
    .label3 = {3480, 4560, 3015, 615},
    .text1 = {6720, 4560, 1815, 615},
    .command2 = {8760, 4560, 1935, 615},
    .image1 = {10560, 1440, 3360, 2760},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/meat.svg",
    .answerBoxFirst = false,
};

float DrawPc(float r)
{
    // Gives 2 to 11 percent.
    return float(std::floor(double(r) * 10) + 2);
}

float DrawVol(float r)
{
    // Gives 5000 to 14900 in steps of 100; r = 0.25 gives floor(75) * 100 = 7500.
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
    // The last term adds the first half-year: 5000 t and 10 % give 5500 + 5000 = 10500. Vol is a
    // multiple of 100, so the true result is whole.
    return (Vol * (1.0f + (Pc / 100.0f))) + Vol;
}

} // namespace meat
