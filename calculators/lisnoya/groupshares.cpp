/*
 * Gives each of the three groups its own share of the class through SharesPress.
 */
#include "groupshares.h"

#include "shared/classstats/classshares.h"

namespace lisnoya {

PressResult GroupShares(const QString &total, const std::array<QString, 3> &groups)
{
    // Each range is a start index and a length, so {1, 1} takes the second count alone.
    static constexpr classstats::CountRange shares[] = {{0, 1}, {1, 1}, {2, 1}};
    return classstats::SharesPress(total, groups, shares);
}

} // namespace lisnoya
