// The time of day that seeds the quiz's draws. A run receives its clock, so tests can script it.
#pragma once

class TimeOfDay
{
public:
    virtual ~TimeOfDay() = default;
    // Seconds since local midnight, with a fraction.
    virtual float secondsSinceMidnight() = 0;
};
