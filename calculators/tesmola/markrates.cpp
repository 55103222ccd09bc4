#include "markrates.h"

#include "shared/classstats/classshares.h"

namespace tesmola {

PressResult MarkRates(const QString &total, const std::array<QString, 4> &marks)
{
    // The mark 2 only takes part in the class check.
    static constexpr classstats::CountRange rates[] = {{0, 3}, {0, 2}};
    return classstats::SharesPress(total, marks, rates);
}

} // namespace tesmola
