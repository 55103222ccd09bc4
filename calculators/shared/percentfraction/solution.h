// What sets Mirtago and Pelunda apart. Both turn a percentage into a decimal fraction and then
// apply it to a number; everything else of their worked solution is shared.
#pragma once

#include <QString>

namespace percentfraction {

// The texts and arithmetic of the worked solution.
struct Solution
{
    // Applies the fraction to the number: the one operation whose result is rounded.
    double (*operation)(double number, double fraction);
    // Decimals the result is rounded to, half to even.
    int decimals;
    // The first word of the first line, with its blank: "Превратим ".
    const char16_t *convertWord;
    // The second line's opening words, which end without a blank: "Разделим число".
    const char16_t *applyWords;
    // Between number and fraction in the second line, blanks included: " : ".
    const char16_t *operatorText;
    // How the second line writes the result at its end.
    QString (*writeResult)(double result);
};

} // namespace percentfraction
