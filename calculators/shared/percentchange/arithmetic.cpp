/*
 * Computes a percentage change in two ways, both from Pct / 100, and leaves the check for overflow
 * to the caller.
 */
#include "arithmetic.h"

namespace percentchange {

FractionSteps StepsThroughFraction(Operation operation, double Num, double Pct)
{
    const double Frac = Pct / 100;
    const double Amt = Num * Frac;
    // Subtracting 15 percent from 200 gives Frac 0.15, Amt 30 and Res 170.
    const double Res = operation == Operation::Add ? Amt + Num : Num - Amt;
    return {Frac, Amt, Res};
}

double ResultByFormula(Operation operation, double Num, double Pct)
{
    const double Frac = Pct / 100;
    return Num * (operation == Operation::Add ? 1 + Frac : 1 - Frac);
}

} // namespace percentchange
