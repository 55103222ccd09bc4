// The rounding and writing rules that only the calculators use, on top of numberrules.h.
// Pure functions: the regional format is passed in, never read from the process.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// The multiple of 10^-decimals nearest to the exact binary value of x, an exact tie going to the
// even multiple, returned as the double nearest to that multiple (0.125 -> 0.12, 2.5 -> 2).
// `decimals` is 0 or 2. A value that is not finite comes back unchanged.
double RoundHalfEven(double x, int decimals);

// The nearest whole number to x, a tie going to the even one, when it fits a signed 16-bit
// integer; nothing otherwise (and for a value that is not finite).
std::optional<std::int16_t> Int16HalfEven(double x);

// A decimal fraction inside a solution line: a value strictly between 0 and 1 gets a 0 before its
// point ("0.25"); everything else is written as TextFromNumber writes it.
QString FractionTextFromNumber(double x);

// A number as the given regional settings write it: no sign position, the locale's decimal
// separator and minus sign, no group separators, "0,5" below magnitude 1. Pass
// QLocale::system() for the user's settings.
QString LocaleTextFromNumber(double x, const QLocale &locale);
