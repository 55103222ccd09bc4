#pragma once

#include "look.h"
#include "pressresult.h"

namespace workedsolution {

// The part of the window that its calculators lay out each in their own way: what the two prompts
// say and where they, the answer label and the three boxes stand.
struct Inputs
{
    const char16_t *firstPrompt;
    const char16_t *secondPrompt;
    look::TwipsRect Label1;
    look::TwipsRect Label2;
    look::TwipsRect Label3;
    look::TwipsRect Text1;
    look::TwipsRect Text2;
    look::TwipsRect Text3;
};

// What the one-button worked-solution calculators differ in: their texts, their inputs and their
// press. Everything else is one design.
struct Design
{
    const char16_t *caption;
    const char16_t *heading;
    // An SVG resource of the suite's pictures.
    const char16_t *picture;
    Inputs inputs;
    // "Решение": the texts of Text3, Text4 and Text5 for the texts of Text1 and Text2.
    TwoNumberPress press;
};

} // namespace workedsolution
