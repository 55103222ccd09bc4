// Task 5: eucalypts reduced by a felling; the pupil finds how many are left.
#pragma once

#include <QString>

namespace eucalypts {

// Exact in double, held in single precision.
float DrawPc(float r);
float DrawTr(float r);

QString TaskText(float Pc, float Tr);

// In single precision: Pc / 100, 1 minus it, Tr times that.
float AnswerFormula(float Pc, float Tr);

} // namespace eucalypts
