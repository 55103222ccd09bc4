// Mirtago's rules: the whole of which a number is the given percentage, the number divided by the
// fraction and rounded to a whole number.
#pragma once

#include "shared/percentfraction/solution.h"

namespace mirtago {

extern const percentfraction::Solution Division;

} // namespace mirtago
