// Both presses of Vantrel and Korbesk on any two typed texts, against the texts their pieces
// give: the typed number and percent exactly where the lines repeat them, the answer in the
// regional format; rejected when a number reads as 0 or a value leaves the double range.
#include "fuzzing.h"

#include "calculatorrules.h"
#include "korbesk/decrease.h"
#include "numberrules.h"
#include "shared/percentchange/solve.h"
#include "vantrel/increase.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Recomputes the press in its written steps: adding 15 percent to 200 gives Frac 0.15, Amt 30 and
// Res 230. With `add` false, Amt is subtracted and Res is 170.
std::optional<QStringList> throughFraction(bool add, const QString &T1, const QString &T2,
                                           const QLocale &locale)
{
    const double Num = NumberFromText(T1);
    const double Pct = NumberFromText(T2);
    // A text with no digits also reads as 0, so "abc" is rejected here just like "0".
    if (Num == 0 || Pct == 0)
        return std::nullopt;
    const double Frac = Pct / 100;
    const double Amt = Num * Frac;
    const double Res = add ? Amt + Num : Num - Amt;
    // The intermediate values count too: an overflow in Amt rejects the press.
    if (!allFinite({Num, Pct, Frac, Amt, Res}))
        return std::nullopt;
    const QString fraction = FractionTextFromNumber(Frac);
    // A positive number's text begins with a blank in the sign position, so the literals ending in
    // "число" add no space of their own. A negative amount follows the word directly, as in
    // "число-30".
    const QString amount = TextFromNumber(Amt);
    return QStringList{
        LocaleTextFromNumber(Res, locale),
        u"Превратим "_s + T2 + u"% в десятичную дробь: "_s + T2 + u" : 100 = "_s + fraction,
        u"Умножим число "_s + T1 + u" на получившуюся дробь: "_s + T1 + u" * "_s + fraction +
            u" = "_s + amount,
        add ? u"Прибавим полученное число"_s + amount + u" к исходному числу: "_s + amount +
                  u" + "_s + T1 + u" = "_s + TextFromNumber(Res)
            : u"Вычтем полученное число"_s + amount + u" из исходного числа: "_s + T1 + u" - "_s +
                  amount + u" = "_s + TextFromNumber(Res),
    };
}

// Not interchangeable with throughFraction, because the order of operations decides both rounding
// and overflow. Taking 200 percent from 1e308 gives factor -1 and a finite Res of -1e308 here,
// while there Amt overflows and the press is rejected.
std::optional<QStringList> byFormula(bool add, const QString &T1, const QString &T2,
                                     const QLocale &locale)
{
    const double Num = NumberFromText(T1);
    const double Pct = NumberFromText(T2);
    if (Num == 0 || Pct == 0)
        return std::nullopt;
    const double Frac = Pct / 100;
    const double factor = add ? 1 + Frac : 1 - Frac;
    const double Res = Num * factor;
    if (!allFinite({Num, Pct, Frac, factor, Res}))
        return std::nullopt;
    // The empty last text keeps the list at four entries, as many as throughFraction returns.
    return QStringList{
        LocaleTextFromNumber(Res, locale),
        u"Применим формулу простых процентов"_s,
        T1 + (add ? u" * (1 + "_s : u" * (1 - "_s) + T2 + u" : 100) = "_s + TextFromNumber(Res),
        QString(),
    };
}

} // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

// Selector: bit 1 Vantrel or Korbesk, bit 2 the method, bits 3-4 the regional format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzzing::Press press = fuzzing::press(data, size, 2);
    // Bits count from 0, so selector 6 means Vantrel with the formula method and passes 0 on for
    // the regional format.
    const bool vantrel = press.selector & 2;
    const bool formula = press.selector & 4;
    const QLocale locale = fuzzing::locale(press.selector >> 3);
    const QString &T1 = press.texts[0];
    const QString &T2 = press.texts[1];
    const char *name = vantrel ? (formula ? "Vantrel, method 2" : "Vantrel, method 1")
                               : (formula ? "Korbesk, method 2" : "Korbesk, method 1");
    if (formula) {
        const TwoNumberPress solve = vantrel ? percentchange::ByFormula<vantrel::Increase>
                                             : percentchange::ByFormula<korbesk::Decrease>;
        // `vantrel` doubles as the `add` argument: Increase is held against the sum, Decrease
        // against the difference. The same holds in the other branch.
        fuzzing::checkPress(name, solve(T1, T2, locale), byFormula(vantrel, T1, T2, locale),
                            press.texts);
    } else {
        const TwoNumberPress solve = vantrel ? percentchange::ThroughFraction<vantrel::Increase>
                                             : percentchange::ThroughFraction<korbesk::Decrease>;
        fuzzing::checkPress(name, solve(T1, T2, locale), throughFraction(vantrel, T1, T2, locale),
                            press.texts);
    }
    return 0;
}
