/*
 * Fills in the constant design record for the two-method window, binding both solution methods to
 * the same Increase rules.
 */
#include "design.h"

#include "increase.h"
#include "shared/percentchange/solve.h"

namespace vantrel {

constinit const twomethods::Design Design{
    .caption = u"Vantrel",
    .heading = u"Vantrel",
    .picture = u":/pictures/vantrel/vantrel.svg",
    .method1 = percentchange::ThroughFraction<Increase>,
    .method2 = percentchange::ByFormula<Increase>,
};

} // namespace vantrel
