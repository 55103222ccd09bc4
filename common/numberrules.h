// How typed text becomes a number and how numbers are written into the texts of every program.
//
// All of these are pure: they read no locale, setting or state, so the same argument always
// gives the same text, whatever the desktop's regional settings.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The number with which `text` begins, after leading blanks and tabs: an optional sign, then
// decimal digits with at most one '.', at least one digit in all. Anything else, a ',' included,
// ends the number. A text without such a number gives 0. The result is the double nearest to the
// decimal value read; a value beyond the double range gives an infinity of its sign.
double NumberFromText(QStringView text);

// Writes a number with a sign position (a blank, or '-'), '.' as the point, no digit before the
// point below magnitude 1 and no trailing zeros: 57 -> " 57", -0.25 -> "-.25", 1e15 -> " 1E+15".
// Doubles keep at most 15 significant digits and floats 7, each formed from the value's own
// precision; negative zero is written " 0". Only finite values may be passed.
QString TextFromNumber(double value);
QString TextFromNumber(float value);
QString TextFromNumber(std::uint8_t value);
QString TextFromNumber(std::int16_t value);

// The nearest whole number to a single-precision value, a tie going to the even one. The value
// must lie within the range of a signed 32-bit integer.
std::int32_t Int32HalfEven(float value);
