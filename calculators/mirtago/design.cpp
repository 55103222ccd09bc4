/*
 * Joins the shared number-and-percent inputs to a press that divides the number by the fraction.
 */
#include "design.h"

#include "division.h"
#include "shared/percentfraction/solve.h"
#include "shared/workedsolution/numberandpercent.h"

namespace mirtago {

// Press<Division> carries its Solution as a template argument, which leaves the three-parameter
// function that the window calls.
constinit const workedsolution::Design Design{
    .caption = u"Mirtago",
    .heading = u"Нахождение Mirtago",
    .picture = u":/pictures/mirtago/mirtago.svg",
    .inputs = workedsolution::NumberAndPercent,
    .press = percentfraction::Press<Division>,
};

} // namespace mirtago
