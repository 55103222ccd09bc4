#include "numberrules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Correctly rounding a decimal to a double never needs more than about 770 significant digits:
// every halfway point between two doubles has fewer. Digits beyond this are folded into one
// sticky digit, which keeps the rounding exact and the parse short for any length of text.
constexpr qsizetype keptDigits = 800;

// Decimal exponents of the leading digit past which the value is certainly beyond the double
// range (at least 1e310) or certainly below half the smallest subnormal (under 1e-331).
constexpr qsizetype overflowExponent = 310;
constexpr qsizetype underflowExponent = -331;

double parseOutOfRange(const std::string &number)
{
    // from_chars stores nothing when the result overflows or underflows. strtod_l on the C locale
    // gives the correctly rounded infinity, subnormal or zero without reading the process locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, cLocale);
}

QString signPosition(bool negative)
{
    return negative ? QStringLiteral("-") : QStringLiteral(" ");
}

// At most `precision` significant digits; positional while the decimal exponent of the rounded
// value lies in [-4, precision), exponent form otherwise. to_chars in scientific form rounds the
// exact binary value, ties to even, and already carries a round-up into the exponent
// (9.999...e14 becomes 1e+15), so the choice of form follows the digits actually written.
template <typename T> QString writeFloating(T value, int precision)
{
    if (value == 0)
        return QStringLiteral(" 0");
    const bool negative = std::signbit(value);
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer.data(), result.ptr - buffer.data());

    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);

    QString out = signPosition(negative);
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            out += u'.';
            out += QString(-exponent - 1, u'0');
            out += QString::fromLatin1(digits);
        } else {
            const auto whole = std::size_t(exponent) + 1;
            if (digits.size() <= whole) {
                out += QString::fromLatin1(digits);
                out += QString(qsizetype(whole - digits.size()), u'0');
            } else {
                out += QString::fromLatin1(digits.substr(0, whole));
                out += u'.';
                out += QString::fromLatin1(digits.substr(whole));
            }
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += u'.';
            out += QString::fromLatin1(digits.substr(1));
        }
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += u'0';
        out += QString::number(magnitude);
    }
    return out;
}

} // namespace

double NumberFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // One pass over the number: the digits after leading zeros are kept (up to keptDigits) and
    // the position of the point fixes the decimal exponent of the first significant digit.
    std::string kept;
    bool sticky = false;
    bool sawDigit = false;
    bool sawPoint = false;
    qsizetype wholeDigits = 0;  // significant digits before the point
    qsizetype leadingZeros = 0; // zeros after the point before the first significant digit
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (sawPoint)
                break;
            sawPoint = true;
            continue;
        }
        if (!isAsciiDigit(c))
            break;
        sawDigit = true;
        const char digit = char(c.unicode());
        if (kept.empty() && digit == '0') {
            if (sawPoint)
                ++leadingZeros;
            continue;
        }
        if (!sawPoint)
            ++wholeDigits;
        if (qsizetype(kept.size()) < keptDigits)
            kept += digit;
        else if (digit != '0')
            sticky = true;
    }

    if (!sawDigit)
        return 0.0;
    const double zero = negative ? -0.0 : 0.0;
    if (kept.empty())
        return zero;

    // The value is 0.<kept> * 10^exponent.
    const qsizetype exponent = wholeDigits > 0 ? wholeDigits : -leadingZeros;
    if (exponent > overflowExponent)
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (exponent < underflowExponent)
        return zero;

    std::string number;
    number.reserve(kept.size() + 16);
    if (negative)
        number += '-';
    number += "0.";
    number += kept;
    if (sticky)
        number += '1';
    number += 'e';
    number += std::to_string(exponent);

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return parseOutOfRange(number);
    return value;
}

QString TextFromNumber(double value)
{
    return writeFloating(value, 15);
}

QString TextFromNumber(float value)
{
    return writeFloating(value, 7);
}

QString TextFromNumber(std::uint8_t value)
{
    return signPosition(false) + QString::number(value);
}

QString TextFromNumber(std::int16_t value)
{
    // QString::number writes the '-' itself, which is the sign position.
    return value < 0 ? QString::number(value) : signPosition(false) + QString::number(value);
}

std::int32_t Int32HalfEven(float value)
{
    // Exact in double; explicit so that the result does not depend on the FPU rounding mode.
    const double x = value;
    const double below = std::floor(x);
    const double fraction = x - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        nearest = below + 1;
    return std::int32_t(nearest);
}
