// Exact comparisons of doubles. QCOMPARE takes doubles as equal within a few units in their last
// place and 0 as equal to -0; these texts make a comparison exact and show both values in full.
#pragma once

#include <QString>

#include <charconv>
#include <limits>

namespace testsupport {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The shortest text that reads back as exactly this double, whatever the C locale: two texts are
// equal exactly when the values are, the sign of zero and the infinities included.
inline QString exact(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace testsupport
