#include "percentsolution.h"

#include "calculatorchecks.h"
#include "calculatorrules.h"
#include "numberrules.h"

#include <QStringBuilder>

#include <cstdint>
#include <optional>

namespace doravel {

PressResult PercentSolution(QStringView first, QStringView second, const QLocale &)
{
    const std::optional<TwoNumbers> typed = ReadTwoNumbers(first, second);
    if (!typed)
        return std::nullopt;
    const auto [Num1, Num2] = *typed;
    const double Ratio = RoundHalfEven(Num1 / Num2, 2);
    // Ratio holds whole hundredths, so the product lies within a hair of the whole percent. A
    // percent beyond 16 bits, or a quotient beyond the double range, gives none.
    const std::optional<std::int16_t> Perc = Int16HalfEven(Ratio * 100);
    if (!Perc)
        return std::nullopt;

    const QString ratio = FractionTextFromNumber(Ratio);
    const QString percent = TextFromNumber(*Perc) % u"%";
    return QStringList{
        percent,
        u"Найдем отношение " % first % u" к " % second % u" : " % TextFromNumber(Num1) % u" :" %
            TextFromNumber(Num2) % u" = " % ratio,
        u"Умножим результат на 100: " % ratio % u" * 100% = " % percent,
    };
}

} // namespace doravel
