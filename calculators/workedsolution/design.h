#pragma once

#include "look.h"

#include <QString>

namespace workedsolution {

// What the windows of the one-button worked-solution calculators differ in: their texts and where
// the two prompts, the answer label and the three boxes stand. Everything else is one design.
struct Design
{
    QString caption;
    QString heading;
    // An SVG resource of the suite's pictures.
    QString picture;
    QString firstPrompt;
    QString secondPrompt;
    look::TwipsRect Label1;
    look::TwipsRect Label2;
    look::TwipsRect Label3;
    look::TwipsRect Text1;
    look::TwipsRect Text2;
    look::TwipsRect Text3;
};

} // namespace workedsolution
