// The presses of Mirtago and Pelunda on any two typed texts, against the texts their pieces give:
// the typed percentage twice in the first line, the number as read in the second, the answer in
// the regional format; rejected when a number reads as 0 or a value leaves the double range.
#include "fuzzing.h"

#include "calculatorrules.h"
#include "mirtago/division.h"
#include "numberrules.h"
#include "pelunda/multiplication.h"
#include "shared/percentfraction/solve.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QStringList> expectedTexts(bool mirtago, const QString &T1, const QString &T2,
                                         const QLocale &locale)
{
    const double Num = NumberFromText(T1);
    const double Pct = NumberFromText(T2);
    if (Num == 0 || Pct == 0)
        return std::nullopt;
    const double Frac = Pct / 100;
    const double exact = mirtago ? Num / Frac : Num * Frac;
    const double Res = RoundHalfEven(exact, mirtago ? 0 : 2);
    for (double value : {Num, Pct, Frac, exact, Res}) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    const QString number = TextFromNumber(Num);
    const QString fraction = FractionTextFromNumber(Frac);
    return QStringList{
        LocaleTextFromNumber(Res, locale),
        (mirtago ? u"Превратим "_s : u"Переведём "_s) + T2 + u"% в десятичную дробь: "_s + T2 +
            u" : 100 = "_s + fraction,
        (mirtago ? u"Разделим число"_s : u"Умножим число"_s) + number +
            u" на получившуюся дробь: "_s + number + (mirtago ? u" : "_s : u" * "_s) + fraction +
            u" = "_s + (mirtago ? TextFromNumber(Res) : FractionTextFromNumber(Res)),
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

// Selector: bit 1 Mirtago or Pelunda, bits 2-3 the regional format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzzing::Press press = fuzzing::press(data, size, 2);
    const bool mirtago = press.selector & 2;
    const QLocale locale = fuzzing::locale(press.selector >> 2);
    const QString &T1 = press.texts[0];
    const QString &T2 = press.texts[1];
    const TwoNumberPress solve = mirtago ? percentfraction::Press<mirtago::Division>
                                         : percentfraction::Press<pelunda::Multiplication>;
    fuzzing::checkPress(mirtago ? "Mirtago" : "Pelunda", solve(T1, T2, locale),
                        expectedTexts(mirtago, T1, T2, locale), press.texts);
    return 0;
}
