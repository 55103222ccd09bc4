#include "percentsolution.h"

#include "calculatorchecks.h"
#include "calculatorrules.h"
#include "numberrules.h"

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace doravel {

PressResult PercentSolution(const QString &first, const QString &second)
{
    const double Num1 = NumberFromText(first);
    const double Num2 = NumberFromText(second);
    if (!TwoNumbersValid(Num1, Num2))
        return std::nullopt;
    const double Ratio = RoundHalfEven(Num1 / Num2, 2);
    // Ratio holds whole hundredths, so the product lies within a hair of the whole percent. A
    // percent beyond 16 bits, or a quotient beyond the double range, gives none.
    const std::optional<std::int16_t> Perc = Int16HalfEven(Ratio * 100);
    if (!Perc)
        return std::nullopt;

    const QString ratio = FractionTextFromNumber(Ratio);
    const QString percent = TextFromNumber(*Perc) + u"%"_s;
    return QStringList{
        percent,
        u"Найдем отношение "_s + first + u" к "_s + second + u" : "_s + TextFromNumber(Num1) +
            u" :"_s + TextFromNumber(Num2) + u" = "_s + ratio,
        u"Умножим результат на 100: "_s + ratio + u" * 100% = "_s + percent,
    };
}

} // namespace doravel
