// Vantrel's rules: a number increased by a percentage, the amount added to the number.
#pragma once

#include "shared/percentchange/change.h"

namespace vantrel {

extern const percentchange::Change Increase;

} // namespace vantrel
