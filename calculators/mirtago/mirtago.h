#pragma once

#include "percentfraction/form1.h"

namespace mirtago {

// The whole of which a number is the given percentage: the number divided by the fraction, rounded
// to a whole number.
extern const percentfraction::Variant Mirtago;

using Form1 = percentfraction::ProgramForm1<Mirtago>;

} // namespace mirtago
