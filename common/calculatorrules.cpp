#include "calculatorrules.h"

#include "numberrules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

double RoundHalfEven(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    // to_chars in fixed form rounds the exact binary value, an exact tie going to the even digit,
    // and from_chars then gives the double nearest to the decimal written. Multiplying by 100
    // instead would round before the tie is seen (0.165 * 100 is exactly 16.5 in doubles).
    // The largest double has 309 digits before the point.
    std::array<char, 330> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, decimals);
    double rounded = 0;
    std::from_chars(buffer.data(), written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

std::optional<std::int16_t> Int16HalfEven(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double whole = RoundHalfEven(x, 0);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return std::int16_t(whole);
}

QString FractionTextFromNumber(double x)
{
    QString text = TextFromNumber(x);
    if (x > 0 && x < 1 && text.startsWith(u" .")) {
        const QStringView digits = QStringView(text).sliced(2);
        const bool onlyDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c.unicode() >= u'0' && c.unicode() <= u'9';
        });
        if (onlyDigits && !digits.isEmpty())
            text[0] = u'0';
    }
    return text;
}

QString LocaleTextFromNumber(double x, const QLocale &locale)
{
    const QString text = TextFromNumber(x);
    const bool negative = text.startsWith(u'-');
    QString body = text.sliced(1);
    if (body.startsWith(u'.'))
        body.prepend(u'0');
    // Only the decimal point is regional; the exponent keeps its ASCII "E" and sign.
    const qsizetype point = body.indexOf(u'.');
    if (point >= 0)
        body.replace(point, 1, locale.decimalPoint());
    return negative ? locale.negativeSign() + body : body;
}
