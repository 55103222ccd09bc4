#include "systemtimeofday.h"

#include <QTime>

#include <algorithm>
#include <cmath>

float SystemTimeOfDay::secondsSinceMidnight()
{
    return SecondsFromMilliseconds(QTime::currentTime().msecsSinceStartOfDay());
}

float SecondsFromMilliseconds(int ms)
{
    // Divided in double and rounded to single precision once. Near midnight a float is a 128th of
    // a second coarse, so the last few milliseconds of a day would still round up to 86400.
    const float seconds = float(ms / 1000.0);
    return std::min(seconds, std::nextafter(86400.0f, 0.0f));
}
