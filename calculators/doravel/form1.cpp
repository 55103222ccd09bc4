/*
 * Fills the shared worked-solution window with Doravel's texts, picture and positions, and passes
 * each press on to PercentSolution.
 */
#include "form1.h"

#include "percentsolution.h"

using namespace Qt::StringLiterals;

namespace doravel {

// Designated initializers must keep the order in which the parameter's type declares its fields.
Form1::Form1()
    : workedsolution::Form1({.caption = u"Doravel"_s,
                             .heading = u"Doravel чисел"_s,
                             .picture = u":/pictures/doravel/doravel.svg"_s,
                             .firstPrompt = u"Введи первое число:"_s,
                             .secondPrompt = u"Введи второе число:"_s,
                             .Label1 = {240, 960, 3015, 615},
                             .Label2 = {120, 1800, 3135, 495},
                             .Label3 = {720, 2520, 2535, 495},
                             .Text1 = {3480, 1080, 1215, 495},
                             .Text2 = {3480, 1800, 1215, 495},
                             .Text3 = {3480, 2520, 1215, 495}})
{}

// Passes the texts on unparsed, because the solution line quotes them as typed.
PressResult Form1::Press(const QString &first, const QString &second) const
{
    return PercentSolution(first, second);
}

} // namespace doravel
