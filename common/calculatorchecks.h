// The input checks that the calculators share. Besides what a user would call invalid, a value
// that is not finite rejects a press too: the calculators never write "inf" or "nan".
#pragma once

#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>

// The two typed numbers of a worked-solution calculator, both read with NumberFromText, or nothing
// when either is 0 or beyond the double range.
struct TwoNumbers
{
    double first;
    double second;
};
std::optional<TwoNumbers> ReadTwoNumbers(QStringView first, QStringView second);

// A class of pupils: the counts, added in box order, must equal the total exactly, and the total
// may not be 0. Counts may be 0, negative or fractional.
bool ClassCountsValid(std::span<const double> counts, double total);

// Whether every value of a press stayed within the double range.
bool AllFinite(std::initializer_list<double> values);
