// RoundHalfEven (0 and 2 decimals), Int16HalfEven and Int32HalfEven against exact arithmetic: the
// chosen multiple is found on the double's exact binary value (an exact tie to the even one) and
// the result must be the double nearest to it.
#include "exact.h"
#include "fuzzing.h"

#include "calculatorrules.h"
#include "numberrules.h"

#include <cmath>
#include <cstring>

namespace {

// The multiple of 10^-decimals nearest to |x|, in units of 10^-decimals.
exact::Nat nearestMultiple(double x, int decimals)
{
    const exact::Dyadic a = exact::magnitude(x);
    exact::Nat scaled = a.significand;
    scaled.mulPow10(decimals);
    if (a.exponent >= 0)
        return scaled.shiftLeft(a.exponent);
    const std::int64_t shift = -a.exponent;
    const bool half = scaled.bit(shift - 1);
    const bool sticky = scaled.anyBitBelow(shift - 1);
    exact::Nat k = scaled;
    k.shiftRight(shift);
    if (half && (sticky || k.isOdd()))
        k.mulAdd(1, 1);
    return k;
}

void check(double x)
{
    for (int decimals : {0, 2}) {
        const double r = RoundHalfEven(x, decimals);
        const auto details = [&] {
            return fuzzing::shown(x) + " to " + std::to_string(decimals) + " decimals gave " +
                   fuzzing::shown(r);
        };
        if (!std::isfinite(x)) {
            FUZZ_CHECK(std::isnan(x) ? std::isnan(r) : r == x, details());
            continue;
        }
        const exact::Nat k = nearestMultiple(x, decimals);
        FUZZ_CHECK(r == 0 || std::signbit(r) == std::signbit(x), details());
        FUZZ_CHECK(exact::isNearestDouble({k, -decimals}, r), details());
    }

    const std::optional<std::int16_t> whole = Int16HalfEven(x);
    if (!std::isfinite(x)) {
        FUZZ_CHECK(!whole, fuzzing::shown(x));
        return;
    }
    const std::uint64_t k = nearestMultiple(x, 0).toU64Saturated();
    const bool fits = std::signbit(x) ? k <= 32768 : k <= 32767;
    FUZZ_CHECK(whole.has_value() == fits, fuzzing::shown(x) + " to 16 bits");
    if (fits)
        FUZZ_CHECK(*whole == (std::signbit(x) ? -std::int64_t(k) : std::int64_t(k)),
                   fuzzing::shown(x) + " to 16 bits gave " + std::to_string(*whole));
}

// Only within the signed 32-bit range, which the rule requires.
void check(float f)
{
    if (!(f >= -2147483648.0f && f < 2147483648.0f))
        return;
    const std::uint64_t k = nearestMultiple(f, 0).toU64Saturated();
    const std::int64_t expected = std::signbit(f) ? -std::int64_t(k) : std::int64_t(k);
    FUZZ_CHECK(Int32HalfEven(f) == expected,
               fuzzing::shown(f) + " to 32 bits gave " + std::to_string(Int32HalfEven(f)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw bits, and the bytes as a typed number, which is where the ties (0.125, 2.5) live.
    const double typed = NumberFromText(fuzzing::decode(data, size, false));
    check(fuzzing::fromBytes<double>(data, size));
    check(typed);
    check(fuzzing::fromBytes<float>(data, size));
    check(float(typed));
    return 0;
}
