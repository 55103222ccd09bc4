#pragma once

#include "timeofday.h"

// The system clock.
class SystemTimeOfDay final : public TimeOfDay
{
public:
    float secondsSinceMidnight() override;
};
