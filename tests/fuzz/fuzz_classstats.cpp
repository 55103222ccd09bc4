// The presses of Tesmola and Lisnoya on any typed total and counts, against the texts their
// pieces give: rejected unless the counts add up exactly to a total that is not 0; each result
// its counts' sum divided by the total, times 100, rounded half to even.
#include "fuzzing.h"

#include "calculatorrules.h"
#include "lisnoya/groupshares.h"
#include "numberrules.h"
#include "tesmola/markrates.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// For each result box in write order: the counts it adds up, as the first and how many.
struct Counts
{
    std::size_t first;
    std::size_t length;
};

std::optional<QStringList> expectedTexts(const QStringList &typed, std::vector<Counts> results)
{
    const double Total = NumberFromText(typed[0]);
    std::vector<double> counts;
    for (qsizetype i = 1; i < typed.size(); ++i)
        counts.push_back(NumberFromText(typed[i]));
    double Sum = counts[0];
    for (std::size_t i = 1; i < counts.size(); ++i)
        Sum += counts[i];
    if (Total == 0 || Sum != Total || !std::isfinite(Total))
        return std::nullopt;
    QStringList texts;
    for (const Counts &result : results) {
        double part = counts[result.first];
        for (std::size_t i = 1; i < result.length; ++i)
            part += counts[result.first + i];
        const double share = part / Total * 100;
        if (!std::isfinite(share))
            return std::nullopt;
        texts << TextFromNumber(RoundHalfEven(share, 0)) + u" %"_s;
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

// Selector: bit 1 Tesmola (total and four counts) or Lisnoya (total and three).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const bool tesmola = size > 0 && (data[0] & 2);
    const fuzzing::Press press = fuzzing::press(data, size, tesmola ? 5 : 4);
    const QStringList &t = press.texts;
    if (tesmola) {
        // Pass rate: the marks 5, 4 and 3; quality: 5 and 4.
        fuzzing::checkPress("Tesmola", tesmola::MarkRates(t[0], {t[1], t[2], t[3], t[4]}),
                            expectedTexts(t, {{0, 3}, {0, 2}}), t);
    } else {
        fuzzing::checkPress("Lisnoya", lisnoya::GroupShares(t[0], {t[1], t[2], t[3]}),
                            expectedTexts(t, {{0, 1}, {1, 1}, {2, 1}}), t);
    }
    return 0;
}
