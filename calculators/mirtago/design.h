#pragma once

#include "shared/workedsolution/design.h"

namespace mirtago {

// Mirtago's window: the worked-solution window with its texts, places and press.
extern const workedsolution::Design Design;

} // namespace mirtago
