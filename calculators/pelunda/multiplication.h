// Pelunda's rules: the given percentage of a number, the number times the fraction, rounded to
// hundredths.
#pragma once

#include "shared/percentfraction/solution.h"

namespace pelunda {

extern const percentfraction::Solution Multiplication;

} // namespace pelunda
