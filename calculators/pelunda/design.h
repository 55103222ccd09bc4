#pragma once

#include "shared/workedsolution/design.h"

namespace pelunda {

// Pelunda's window: the worked-solution window with its texts, places and press.
extern const workedsolution::Design Design;

} // namespace pelunda
