// Doravel's press on any two typed texts, against the texts its pieces give: rejected when a
// number reads as 0, a value leaves the double range or the percent leaves 16 bits; otherwise the
// typed texts stand exactly where the pieces put them.
#include "fuzzing.h"

#include "calculatorrules.h"
#include "doravel/percentsolution.h"
#include "numberrules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QStringList> expectedTexts(const QString &T1, const QString &T2)
{
    const double Num1 = NumberFromText(T1);
    const double Num2 = NumberFromText(T2);
    if (Num1 == 0 || Num2 == 0)
        return std::nullopt;
    const double quotient = Num1 / Num2;
    if (!std::isfinite(Num1) || !std::isfinite(Num2) || !std::isfinite(quotient))
        return std::nullopt;
    const double Ratio = RoundHalfEven(quotient, 2);
    // The default rounding mode is to nearest, ties to even.
    const double whole = std::nearbyint(Ratio * 100);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    const auto Perc = std::int16_t(whole);
    return QStringList{
        TextFromNumber(Perc) + u"%"_s,
        u"Найдем отношение "_s + T1 + u" к "_s + T2 + u" : "_s + TextFromNumber(Num1) + u" :"_s +
            TextFromNumber(Num2) + u" = "_s + FractionTextFromNumber(Ratio),
        u"Умножим результат на 100: "_s + FractionTextFromNumber(Ratio) + u" * 100% = "_s +
            TextFromNumber(Perc) + u"%"_s,
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

// Selector: bits 1-2 the regional format, which none of Doravel's texts follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzzing::Press press = fuzzing::press(data, size, 2);
    const QLocale locale = fuzzing::locale(press.selector >> 1);
    const QString &T1 = press.texts[0];
    const QString &T2 = press.texts[1];
    fuzzing::checkPress("Doravel", doravel::PercentSolution(T1, T2, locale), expectedTexts(T1, T2),
                        press.texts);
    return 0;
}
