/*
 * Screens typed numbers before a calculation by exact comparison, with no tolerance.
 */
#include "calculatorchecks.h"

#include "numberrules.h"

#include <cmath>

std::optional<TwoNumbers> ReadTwoNumbers(QStringView first, QStringView second)
{
    const TwoNumbers typed{NumberFromText(first), NumberFromText(second)};
    // Text with no leading number reads as 0, so an empty box is rejected here too.
    if (typed.first == 0 || typed.second == 0 || !AllFinite({typed.first, typed.second}))
        return std::nullopt;
    return typed;
}

bool ClassCountsValid(std::span<const double> counts, double total)
{
    double sum = 0;
    for (double count : counts)
        sum += count;
    // Counts 0.1 and 0.2 add up to 0.30000000000000004, so a total of 0.3 is refused. Infinity
    // equals infinity, hence the separate finite test.
    return total != 0 && sum == total && std::isfinite(total);
}

bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}
