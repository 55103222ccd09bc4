#pragma once

#include "timeofday.h"

// A clock that reads whatever the test set last.
class ScriptedClock final : public TimeOfDay
{
public:
    float seconds = 0;

    float secondsSinceMidnight() override { return seconds; }
};
