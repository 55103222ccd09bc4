#pragma once

#include "pressresult.h"

namespace twomethods {

// What the calculators with two methods differ in: their texts and the presses of the two buttons.
// Everything else is one design.
struct Design
{
    const char16_t *caption;
    const char16_t *heading;
    // An SVG resource of the suite's pictures.
    const char16_t *picture;
    // "Способ 1" and "Способ 2": the texts of Text3 to Text6 for the texts of Text1 and Text2.
    TwoNumberPress method1;
    TwoNumberPress method2;
};

} // namespace twomethods
