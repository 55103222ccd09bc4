/*
 * Adapts the general one-button window to percentage problems. The constructor turns a variant
 * into a design for the base window and keeps its solution; a button press later comes back
 * through the override, which passes both to the solver.
 */
#include "form1.h"

#include "solve.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace percentfraction {

namespace {

workedsolution::Design designOf(const Variant &variant)
{
    return {.caption = QString::fromUtf16(variant.caption),
            .heading = QString::fromUtf16(variant.heading),
            .picture = QString::fromUtf16(variant.picture),
            .firstPrompt = u"Введи число:"_s,
            .secondPrompt = u"Введи процент:"_s,
            .Label1 = {240, 960, 2295, 615},
            .Label2 = {120, 1800, 2415, 495},
            .Label3 = {0, 2520, 2535, 495},
            .Text1 = {2760, 960, 1215, 495},
            .Text2 = {2760, 1680, 1215, 495},
            .Text3 = {2760, 2400, 1215, 495}};
}

} // namespace

// The base is built before the solution is copied, so the base constructor must not depend on
// Press.
Form1::Form1(const Variant &variant)
    : workedsolution::Form1(designOf(variant)), solution(variant.solution)
{}

PressResult Form1::Press(const QString &number, const QString &percent) const
{
    return Solve(solution, number, percent, QLocale::system());
}

} // namespace percentfraction
