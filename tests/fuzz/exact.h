// Exact arithmetic for the fuzz oracles: unsigned big integers, and comparisons of decimal values
// with binary ones, so that a rounding is judged against the true value and not against another
// floating-point routine that could share its mistake. Slow and simple on purpose.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace exact {

// An unsigned integer of any size, little-endian 32-bit limbs, no zero limb at the top.
class Nat
{
public:
    Nat() = default;
    explicit Nat(std::uint64_t value)
    {
        while (value) {
            limbs.push_back(std::uint32_t(value));
            value >>= 32;
        }
    }

    // Decimal digits, most significant first.
    static Nat fromDigits(std::string_view digits)
    {
        Nat n;
        // Nine digits at a time keep long texts cheap.
        std::size_t head = digits.size() % 9;
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            chunk = chunk * 10 + std::uint32_t(digits[i] - '0');
            scale *= 10;
            if (i + 1 == head || (i + 1 > head && (i + 1 - head) % 9 == 0)) {
                n.mulAdd(scale, chunk);
                chunk = 0;
                scale = 1;
            }
        }
        return n;
    }

    bool isZero() const { return limbs.empty(); }
    bool isOdd() const { return !limbs.empty() && (limbs[0] & 1); }

    Nat &mulAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs) {
            carry += std::uint64_t(limb) * factor;
            limb = std::uint32_t(carry);
            carry >>= 32;
        }
        if (carry)
            limbs.push_back(std::uint32_t(carry));
        trim();
        return *this;
    }

    // Only for a value of at least 1.
    Nat &decrement()
    {
        for (std::uint32_t &limb : limbs) {
            if (limb-- != 0)
                break;
        }
        trim();
        return *this;
    }

    Nat &mulPow10(std::int64_t power)
    {
        for (; power >= 9; power -= 9)
            mulAdd(1000000000u, 0);
        for (; power > 0; --power)
            mulAdd(10, 0);
        return *this;
    }

    Nat &shiftLeft(std::int64_t bits)
    {
        if (isZero() || bits == 0)
            return *this;
        const auto whole = std::size_t(bits / 32);
        const unsigned part = unsigned(bits % 32);
        if (part) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry)
                limbs.push_back(carry);
        }
        limbs.insert(limbs.begin(), whole, 0);
        return *this;
    }

    Nat &shiftRight(std::int64_t bits)
    {
        const auto whole = std::size_t(bits / 32);
        if (whole >= limbs.size()) {
            limbs.clear();
            return *this;
        }
        limbs.erase(limbs.begin(), limbs.begin() + std::ptrdiff_t(whole));
        const unsigned part = unsigned(bits % 32);
        if (part) {
            for (std::size_t i = 0; i < limbs.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs.size() ? limbs[i + 1] << (32 - part) : 0;
                limbs[i] = (limbs[i] >> part) | high;
            }
        }
        trim();
        return *this;
    }

    bool bit(std::int64_t index) const
    {
        const auto limb = std::size_t(index / 32);
        return limb < limbs.size() && (limbs[limb] >> (index % 32)) & 1;
    }

    bool anyBitBelow(std::int64_t index) const
    {
        for (std::int64_t i = 0; i < index; ++i) {
            if (bit(i))
                return true;
        }
        return false;
    }

    // Fits 64 bits: the value, otherwise UINT64_MAX.
    std::uint64_t toU64Saturated() const
    {
        if (limbs.size() > 2)
            return UINT64_MAX;
        std::uint64_t value = 0;
        for (std::size_t i = limbs.size(); i-- > 0;)
            value = (value << 32) | limbs[i];
        return value;
    }

    friend int compare(const Nat &a, const Nat &b)
    {
        if (a.limbs.size() != b.limbs.size())
            return a.limbs.size() < b.limbs.size() ? -1 : 1;
        for (std::size_t i = a.limbs.size(); i-- > 0;) {
            if (a.limbs[i] != b.limbs[i])
                return a.limbs[i] < b.limbs[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void trim()
    {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }

    std::vector<std::uint32_t> limbs;
};

// digits × 10^exponent
struct Decimal
{
    Nat digits;
    std::int64_t exponent = 0;
};

// significand × 2^exponent
struct Dyadic
{
    Nat significand;
    std::int64_t exponent = 0;
};

// The sign of a - b, both exact.
inline int compare(const Decimal &a, const Dyadic &b)
{
    Nat left = a.digits;
    Nat right = b.significand;
    if (a.exponent >= 0)
        left.mulPow10(a.exponent);
    else
        right.mulPow10(-a.exponent);
    if (b.exponent >= 0)
        right.shiftLeft(b.exponent);
    else
        left.shiftLeft(-b.exponent);
    return compare(left, right);
}

// The magnitude of a finite double exactly, as its integer significand and binary exponent.
inline Dyadic magnitude(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = std::int64_t((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0)
        return {Nat(fraction), -1074};
    return {Nat(fraction | (std::uint64_t(1) << 52)), biased - 1075};
}

// Whether r is the double nearest to the non-negative decimal value v, an exact tie going to the
// even significand; a value at or past the midpoint between the largest double and 2^1024 gives
// infinity. The sign is the caller's business.
inline bool isNearestDouble(const Decimal &v, double r)
{
    r = r < 0 ? -r : r;
    if (r != r)
        return false;
    if (r > 1.7976931348623157e308) {
        // (2^54 - 1) × 2^970: halfway from the largest double to 2^1024.
        return compare(v, Dyadic{Nat((std::uint64_t(1) << 54) - 1), 970}) >= 0;
    }
    if (r == 0)
        return v.digits.isZero() || compare(v, Dyadic{Nat(1), -1075}) <= 0;

    const auto bits = std::bit_cast<std::uint64_t>(r);
    const Dyadic a = magnitude(r);
    const std::uint64_t m = a.significand.toU64Saturated();
    const bool even = (bits & 1) == 0;
    // Halfway to the neighbours; below a power of two the gap downwards is half as wide.
    const Dyadic above{Nat(2 * m + 1), a.exponent - 1};
    const bool narrowBelow = m == (std::uint64_t(1) << 52) && a.exponent > -1074;
    const Dyadic below = narrowBelow ? Dyadic{Nat(4 * m - 1), a.exponent - 2}
                                     : Dyadic{Nat(2 * m - 1), a.exponent - 1};
    const int low = compare(v, below);
    const int high = compare(v, above);
    return (low > 0 || (low == 0 && even)) && (high < 0 || (high == 0 && even));
}

} // namespace exact
