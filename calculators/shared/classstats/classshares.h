// The arithmetic of the class calculators, which differ only in how many counts they take and
// which of them each result adds up.
#pragma once

#include "pressresult.h"

#include <QString>

#include <cstddef>
#include <span>

namespace classstats {

// The counts that one result adds up, in box order: `length` counts from the `first`.
struct CountRange
{
    std::size_t first;
    std::size_t length;
};

// One press: the typed total and counts in, each result's text in the order of `results` out.
// A result is its counts' sum divided by the total, then multiplied by 100, rounded to a whole
// number and followed by " %". Rejected when the class check fails or a share leaves the double
// range.
PressResult SharesPress(const QString &totalText, std::span<const QString> countTexts,
                        std::span<const CountRange> results);

} // namespace classstats
