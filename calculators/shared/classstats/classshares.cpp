/*
 * Turns a typed class total and typed counts into percentage texts. The numbers are read and
 * checked together first; then each range adds up its slice of the counts and yields one text. A
 * single share out of range rejects the whole press, so no partial list is returned.
 */
#include "classshares.h"

#include "calculatorchecks.h"
#include "calculatorrules.h"
#include "numberrules.h"

#include <QList>

#include <span>

using namespace Qt::StringLiterals;

namespace classstats {

PressResult SharesPress(const QString &totalText, std::span<const QString> countTexts,
                        std::span<const CountRange> results)
{
    QList<double> counts;
    counts.reserve(qsizetype(countTexts.size()));
    for (const QString &text : countTexts)
        counts << NumberFromText(text);
    const double total = NumberFromText(totalText);
    if (!ClassCountsValid(counts, total))
        return std::nullopt;

    QStringList texts;
    for (const CountRange &range : results) {
        double part = 0;
        // subspan checks no bounds, so first + length must not exceed the number of counts; {0, 3}
        // adds counts 0, 1 and 2.
        for (double count : std::span(counts).subspan(range.first, range.length))
            part += count;
        // The order matters: dividing first decides near-ties such as 23 / 40 * 100.
        const double share = part / total * 100;
        if (!AllFinite({share}))
            return std::nullopt;
        // Halves go to the even neighbour: 1 of 8 is 12.5 and is written as "12 %".
        texts << TextFromNumber(RoundHalfEven(share, 0)) + u" %"_s;
    }
    return texts;
}

} // namespace classstats
