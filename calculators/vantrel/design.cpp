#include "design.h"

#include "increase.h"

namespace vantrel {

constinit const twomethods::Design Design{
    .caption = u"Vantrel",
    .heading = u"Vantrel",
    .picture = u":/pictures/vantrel/vantrel.svg",
    .method1 = SolveThroughFraction,
    .method2 = SolveByFormula,
};

} // namespace vantrel
