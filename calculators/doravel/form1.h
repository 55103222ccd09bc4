#pragma once

#include "workedsolution/form1.h"

namespace doravel {

// Doravel's only window: what percent the first number is of the second, with a worked solution
// of two lines.
class Form1 : public workedsolution::Form1
{
public:
    Form1();

protected:
    PressResult Press(const QString &first, const QString &second) const override;
};

} // namespace doravel
