#include "design.h"

#include "decrease.h"

namespace korbesk {

constinit const twomethods::Design Design{
    .caption = u"Korbesk",
    .heading = u"Korbesk",
    .picture = u":/pictures/korbesk/korbesk.svg",
    .method1 = SolveThroughFraction,
    .method2 = SolveByFormula,
};

} // namespace korbesk
