#pragma once

#include "timeofday.h"

// The system clock.
class SystemTimeOfDay final : public TimeOfDay
{
public:
    float secondsSinceMidnight() override;
};

// The clock's reading for `ms` milliseconds since midnight (0 to 86399999): the nearest single
// precision value, but always below 86400, which is the next midnight and no time of this day.
float SecondsFromMilliseconds(int ms);
