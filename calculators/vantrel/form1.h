#pragma once

#include "percentchange/form1.h"

namespace vantrel {

// A number increased by a percentage: the amount is added to the number.
extern const percentchange::Variant Vantrel;

class Form1 : public percentchange::Form1
{
public:
    Form1();
};

} // namespace vantrel
