// TextFromNumber (double, float, byte, 16-bit), FractionTextFromNumber and LocaleTextFromNumber on
// any finite value. The digits are the value rounded to 15 (or 7) significant digits, proved
// nearest with big integers; the text around them is formed here from the written rules and must
// match exactly; a positional text reads back as the rounded value.
#include "exact.h"
#include "fuzzing.h"

#include "calculatorrules.h"
#include "numberrules.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The decimal exponent of a positive finite value, exactly.
std::int64_t decimalExponent(const exact::Dyadic &a, double x)
{
    auto k = std::int64_t(std::floor(std::log10(x)));
    while (exact::compare(exact::Decimal{exact::Nat(1), k}, a) > 0)
        --k;
    while (exact::compare(exact::Decimal{exact::Nat(1), k + 1}, a) <= 0)
        ++k;
    return k;
}

struct Rounded
{
    std::string digits;    // significant digits, no trailing zero
    std::int64_t exponent; // decimal exponent of the first one
};

// |x| rounded to `precision` significant digits. The digits come from to_chars and are then
// proved: a multiple q of the unit of the last digit kept, within half a unit of |x|, a tie only
// with q even.
Rounded roundToDigits(double x, int precision)
{
    const double magnitude = std::fabs(x);
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    const auto e = text.find('e');
    Rounded rounded{{}, 0};
    for (char c : text.substr(0, e)) {
        if (c != '.')
            rounded.digits += c;
    }
    const auto exponentText = text.substr(e + 1 + (text[e + 1] == '+'));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    rounded.exponent);

    const exact::Dyadic a = exact::magnitude(magnitude);
    const std::int64_t unit = decimalExponent(a, magnitude) - precision + 1;
    const std::int64_t last = rounded.exponent - std::int64_t(rounded.digits.size()) + 1;
    FUZZ_CHECK(last >= unit, "digits finer than the precision for " + fuzzing::shown(x));
    exact::Nat q = exact::Nat::fromDigits(rounded.digits);
    q.mulPow10(last - unit);
    const exact::Dyadic twice{a.significand, a.exponent + 1};
    exact::Nat low = q;
    low.mulAdd(2, 0).decrement();
    exact::Nat high = q;
    high.mulAdd(2, 1);
    const int below = exact::compare(exact::Decimal{low, unit}, twice);
    const int above = exact::compare(exact::Decimal{high, unit}, twice);
    FUZZ_CHECK((below < 0 || (below == 0 && !q.isOdd())) &&
                   (above > 0 || (above == 0 && !q.isOdd())),
               "reference digits " + rounded.digits + " not nearest for " + fuzzing::shown(x));

    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    return rounded;
}

// The written rule: sign position, positional form for -4 <= X < precision (no digit before the
// point below 1, no trailing zeros or point), otherwise mantissa, "E", sign, two digits or more.
QString expectedText(double x, int precision, Rounded *out = nullptr)
{
    if (x == 0)
        return QStringLiteral(" 0");
    const Rounded r = roundToDigits(x, precision);
    if (out)
        *out = r;
    const auto size = std::int64_t(r.digits.size());
    std::string text = x < 0 ? "-" : " ";
    if (r.exponent >= -4 && r.exponent < precision) {
        if (r.exponent < 0) {
            text += '.' + std::string(std::size_t(-r.exponent - 1), '0') + r.digits;
        } else if (size <= r.exponent + 1) {
            text += r.digits + std::string(std::size_t(r.exponent + 1 - size), '0');
        } else {
            text += r.digits.substr(0, std::size_t(r.exponent + 1)) + '.' +
                    r.digits.substr(std::size_t(r.exponent + 1));
        }
    } else {
        text += r.digits.substr(0, 1);
        if (size > 1)
            text += '.' + r.digits.substr(1);
        const std::string power = std::to_string(std::abs(r.exponent));
        text += std::string(r.exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    }
    return QString::fromLatin1(text);
}

bool onlyNumberCharacters(const QString &text)
{
    for (QChar c : text) {
        if (!QStringView(u" -.0123456789E+").contains(c))
            return false;
    }
    return true;
}

template <typename T> void checkFloating(T x, int precision)
{
    if (!std::isfinite(x))
        return;
    Rounded rounded{{}, 0};
    const QString expected = expectedText(double(x), precision, &rounded);
    const QString text = TextFromNumber(x);
    const auto details = [&] {
        return fuzzing::shown(double(x)) + " written " + fuzzing::shown(text) + ", expected " +
               fuzzing::shown(expected);
    };
    FUZZ_CHECK(onlyNumberCharacters(text), details());
    FUZZ_CHECK(text == expected, details());
    if (x == 0)
        return;

    // Read back: the double nearest to the rounded value, by NumberFromText in positional form
    // and by the mantissa and exponent in exponent form.
    const std::string decimal =
        rounded.digits + "e" +
        std::to_string(rounded.exponent - std::int64_t(rounded.digits.size()) + 1);
    double nearest = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), nearest);
    if (x < 0)
        nearest = -nearest;
    if (text.indexOf(u'E') < 0) {
        FUZZ_CHECK(NumberFromText(text) == nearest, details());
    } else {
        const QByteArray body = text.sliced(1).toLatin1();
        double magnitude = 0;
        std::from_chars(body.data(), body.data() + body.size(), magnitude);
        FUZZ_CHECK(magnitude == std::fabs(nearest), details());
    }
}

void checkCalculatorTexts(double x)
{
    if (!std::isfinite(x))
        return;
    const QString plain = expectedText(x, 15);

    // A 0 before the point of a fraction strictly between 0 and 1 written positionally; every
    // other text unchanged (exponent form, or rounded up to 1).
    QString fraction = plain;
    if (x > 0 && x < 1 && plain.startsWith(u" ."))
        fraction[0] = u'0';
    FUZZ_CHECK(FractionTextFromNumber(x) == fraction,
               fuzzing::shown(x) + " fraction " + fuzzing::shown(FractionTextFromNumber(x)));

    // Digit for digit the plain text: no sign position, the regional separator and minus sign,
    // a 0 before the separator, negative zero as "0".
    struct Format
    {
        QLocale locale;
        QString point;
        QString minus;
    };
    static const Format formats[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"."_s, u"-"_s},
        {QLocale(QLocale::Russian, QLocale::Russia), u","_s, u"-"_s},
        {QLocale(QLocale::Swedish, QLocale::Sweden), u","_s, u"\u2212"_s},
    };
    for (const Format &format : formats) {
        QString body = plain.sliced(1);
        if (body.startsWith(u'.'))
            body.prepend(u'0');
        body.replace(u'.', format.point);
        const QString expected = plain.startsWith(u'-') ? format.minus + body : body;
        const QString text = LocaleTextFromNumber(x, format.locale);
        FUZZ_CHECK(text == expected,
                   fuzzing::shown(x) + " in " + format.locale.name().toStdString() + " written " +
                       fuzzing::shown(text) + ", expected " + fuzzing::shown(expected));
    }
}

void checkWhole(std::uint8_t byte, std::int16_t value)
{
    const QString byteText = QString::fromLatin1(" " + std::to_string(unsigned(byte)));
    FUZZ_CHECK(TextFromNumber(byte) == byteText, fuzzing::shown(TextFromNumber(byte)));
    const std::string digits = std::to_string(std::abs(int(value)));
    const QString text = QString::fromLatin1((value < 0 ? "-" : " ") + digits);
    FUZZ_CHECK(TextFromNumber(value) == text, fuzzing::shown(TextFromNumber(value)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw bits reach every binade; the same bytes read as typed text give the decimal-looking
    // values that the calculators mostly write.
    const auto x = fuzzing::fromBytes<double>(data, size);
    const double typed = NumberFromText(fuzzing::decode(data, size, false));
    for (double value : {x, typed}) {
        checkFloating(value, 15);
        checkCalculatorTexts(value);
    }
    checkFloating(fuzzing::fromBytes<float>(data, size), 7);
    checkFloating(float(typed), 7);
    checkWhole(fuzzing::fromBytes<std::uint8_t>(data, size),
               fuzzing::fromBytes<std::int16_t>(data, size));
    return 0;
}
