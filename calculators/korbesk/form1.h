#pragma once

#include "percentchange/form1.h"

namespace korbesk {

// A number decreased by a percentage: the amount is taken from the number.
extern const percentchange::Variant Korbesk;

class Form1 : public percentchange::Form1
{
public:
    Form1();
};

} // namespace korbesk
