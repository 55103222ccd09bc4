// Korbesk's rules: a number decreased by a percentage, the amount taken from the number.
#pragma once

#include "shared/percentchange/change.h"

namespace korbesk {

extern const percentchange::Change Decrease;

} // namespace korbesk
