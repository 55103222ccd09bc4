/*
 * Looks up fixed data by task number, 1 to 5. The entries for a task depend on each other: the
 * values from draws must lead to the numbers printed by text, and answer must follow from those
 * numbers, so a changed example has to be changed in all three.
 */
#include "workedexamples.h"

#include "quizdriver.h"

using namespace Qt::Literals::StringLiterals;
using quizdriver::rGiving;

namespace workedexamples {

QList<float> draws(int task)
{
    switch (task) {
    case 1: // Wt 57, P1 20, P2 15, P3 5
        return {rGiving(57, 100, 1), rGiving(20, 50, 1), rGiving(15, 30, 1), rGiving(5, 10, 1)};
    case 2: // Pc 2 * 4, Vs 7 * Pc
        return {rGiving(4, 10, 1), rGiving(7, 10, 1)};
    // Cit is the step plus 2, so step 2 with offset 0 gives 4. Pc in task 4 works the same way, 5
    // + 2 = 7.
    case 3: // Cit 4
        return {rGiving(2, 10, 0)};
    case 4: // Pc 7, Vol 123 * 100
        return {rGiving(5, 10, 0), rGiving(123, 100, 50)};
    default: // Pc 9, Tr 5 * 100
        return {rGiving(9, 10, 1), rGiving(5, 5, 1)};
    }
}

QList<float> allDraws()
{
    // The order of the tasks and of the draws within each must stay, since the values are used up
    // in sequence: 4, 2, 1, 2 and 2, eleven in all.
    QList<float> values;
    for (int task = 1; task <= 5; ++task)
        values << draws(task);
    return values;
}

QString text(int task)
{
    switch (task) {
    case 1:
        return u"В четырех провинциях Ondara был собран урожай кофе общим весом  57 т. В провинции Dessavo было собрано  20% всего урожая кофе, в провинции Kurmala -  15%, в провинции Tibbenu -  5%. Сколько килограмм кофе было собрано в провинции Orrasta?"_s;
    case 2:
        return u"По данным министерства туризма Ondara страну посетили  56 граждан Российской Федерации, что составило  8% от общего числа всех туристов, побывавших в Ondara. Сколько всего туристов посетило Ondara?"_s;
    case 3:
        return u"Из  20 учащихся школы при Velmar 4 - граждане Ondara. Сколько процентов учащихся этой школы составляют граждане Ondara?"_s;
    case 4:
        return u"За первую половину бюджетного года объем экспорта мяса из Ondara составил  12300 т мяса. Во второй половине года планируется увеличить экспорт мяса на  7%. Сколько тонн мяса составит экспорт за весь бюджетный год?"_s;
    default:
        return u"На территории Velmar произрастало  500 эвкалипта(ов). Во избежание падения деревьев в период сезона дождей, была произведена вырубка некоторого числа эвкалиптов, в результате чего количество этих деревьев уменьшилось на 9%. Сколько эвкалиптов осталось на территории Velmar?"_s;
    }
}

std::int32_t answer(int task)
{
    // Indexed directly, so task must be 1 to 5; there is no default case as in draws and text.
    constexpr std::int32_t answers[] = {34200, 700, 20, 25461, 455};
    return answers[task - 1];
}

} // namespace workedexamples
