#pragma once

#include "percentfraction/form1.h"

namespace pelunda {

// The given percentage of a number: the number times the fraction, rounded to hundredths.
extern const percentfraction::Variant Pelunda;

class Form1 : public percentfraction::Form1
{
public:
    Form1();
};

} // namespace pelunda
