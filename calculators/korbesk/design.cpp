/*
 * Binds both shared percent-change methods to Decrease at compile time, so the window holds two
 * plain function pointers.
 */
#include "design.h"

#include "decrease.h"
#include "shared/percentchange/solve.h"

namespace korbesk {

constinit const twomethods::Design Design{
    .caption = u"Korbesk",
    .heading = u"Korbesk",
    .picture = u":/pictures/korbesk/korbesk.svg",
    .method1 = percentchange::ThroughFraction<Decrease>,
    .method2 = percentchange::ByFormula<Decrease>,
};

} // namespace korbesk
