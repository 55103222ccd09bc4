/*
 * Joins the shared number-and-percent inputs to a press that multiplies the number by the
 * fraction.
 */
#include "design.h"

#include "multiplication.h"
#include "shared/percentfraction/solve.h"
#include "shared/workedsolution/numberandpercent.h"

namespace pelunda {

// The press must return three texts, answer first, because the window pairs them with its boxes by
// position.
constinit const workedsolution::Design Design{
    .caption = u"Pelunda",
    .heading = u"Нахождение Pelunda",
    .picture = u":/pictures/pelunda/pelunda.svg",
    .inputs = workedsolution::NumberAndPercent,
    .press = percentfraction::Press<Multiplication>,
};

} // namespace pelunda
