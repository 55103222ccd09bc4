#pragma once

#include "shared/twomethods/design.h"

namespace korbesk {

// Korbesk's window: the two-methods window with its texts and presses.
extern const twomethods::Design Design;

} // namespace korbesk
