#pragma once

#include "design.h"

namespace workedsolution {

// A number and a percent: the inputs of Mirtago and Pelunda, whose windows differ only in caption,
// heading and picture.
inline constexpr Inputs NumberAndPercent{
    .firstPrompt = u"Введи число:",
    .secondPrompt = u"Введи процент:",
    .Label1 = {240, 960, 2295, 615},
    .Label2 = {120, 1800, 2415, 495},
    .Label3 = {0, 2520, 2535, 495},
    .Text1 = {2760, 960, 1215, 495},
    .Text2 = {2760, 1680, 1215, 495},
    .Text3 = {2760, 2400, 1215, 495},
};

} // namespace workedsolution
