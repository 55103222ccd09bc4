#pragma once

#include "shared/workedsolution/design.h"

namespace doravel {

// Doravel's window: the worked-solution window with its texts, places and press.
extern const workedsolution::Design Design;

} // namespace doravel
