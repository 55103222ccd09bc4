/*
 * Describes the worked-solution window for two plain numbers, with prompts and places of its own,
 * and hands it PercentSolution as the press.
 */
#include "design.h"

#include "percentsolution.h"

namespace doravel {

constinit const workedsolution::Design Design{
    .caption = u"Doravel",
    .heading = u"Doravel чисел",
    .picture = u":/pictures/doravel/doravel.svg",
    .inputs = {.firstPrompt = u"Введи первое число:",
               .secondPrompt = u"Введи второе число:",
               .Label1 = {240, 960, 3015, 615},
               .Label2 = {120, 1800, 3135, 495},
               .Label3 = {720, 2520, 2535, 495},
               .Text1 = {3480, 1080, 1215, 495},
               .Text2 = {3480, 1800, 1215, 495},
               .Text3 = {3480, 2520, 1215, 495}},
    .press = PercentSolution,
};

} // namespace doravel
