// The two methods' arithmetic, in double precision and unrounded, each value formed by exactly
// the operations its method names.
#pragma once

#include "change.h"

namespace percentchange {

struct FractionSteps
{
    double Frac;
    double Amt;
    double Res;
};

// Method 1: Frac = Pct / 100, Amt = Num * Frac, then Res = Amt + Num or Num - Amt.
FractionSteps StepsThroughFraction(Operation operation, double Num, double Pct);

// Method 2: Res = Num * (1 + Frac) or Num * (1 - Frac), with Frac = Pct / 100. It rounds at other
// steps than method 1, so the two need not agree in the last bits: 11 and 10 percent give the
// double nearest to 12.1 by method 1 and the one above it by method 2.
double ResultByFormula(Operation operation, double Num, double Pct);

} // namespace percentchange
