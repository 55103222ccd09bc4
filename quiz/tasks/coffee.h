// Task 1: the coffee harvest of four provinces; the pupil finds the kilograms of the fourth.
#pragma once

#include <QString>

namespace coffee {

// Each draw is evaluated exactly in double from the generator's value r; only the whole
// number that results is held in single precision.
float DrawWt(float r);
float DrawP1(float r);
float DrawP2(float r);
float DrawP3(float r);

QString TaskText(float Wt, float P1, float P2, float P3);

// In single precision, in the grouping of the problem: kilograms times the share left, over 100.
float AnswerFormula(float Wt, float P1, float P2, float P3);

} // namespace coffee
