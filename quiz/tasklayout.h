// The window table of one task window: its texts, the places of its controls and where the
// keyboard starts. Faces, colours and size are those of every task window (quizwindow.h).
#pragma once

#include "look.h"

struct TaskLayout
{
    const char16_t *caption;
    const char16_t *title;
    look::TwipsRect label1;
    look::TwipsRect label2;
    look::TwipsRect label3;
    look::TwipsRect text1;
    look::TwipsRect command2;
    look::TwipsRect image1;
    const char16_t *buttonCaption;
    const char16_t *picture;
    // Task 3 opens with the focus in its answer box; the others on the button.
    bool answerBoxFirst;
};
