#pragma once

#include "percentfraction/form1.h"

namespace pelunda {

// The given percentage of a number: the number times the fraction, rounded to hundredths.
extern const percentfraction::Variant Pelunda;

using Form1 = percentfraction::ProgramForm1<Pelunda>;

} // namespace pelunda
