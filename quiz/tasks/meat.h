// Task 4: a half-year's meat export and a planned rise; the pupil finds the whole year's export.
#pragma once

#include <QString>

namespace meat {

// Exact in double, held in single precision: r * 100 + 50 must not be rounded before floor,
// or the largest r would give Vol 15000.
float DrawPc(float r);
float DrawVol(float r);

QString TaskText(float Pc, float Vol);

// In single precision, step by step: Pc / 100, 1 plus it, Vol times that, plus Vol.
float AnswerFormula(float Pc, float Vol);

} // namespace meat
