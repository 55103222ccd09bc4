// What sets Vantrel and Korbesk apart. Both change a number by a percentage, by the same two
// methods; everything else of their worked solutions is shared.
#pragma once

namespace percentchange {

// Whether the amount is added to the number or taken from it. It also sets the order in which
// method 1's third line names the two operands: the order of the operation.
enum class Operation { Add, Subtract };

// The arithmetic and the texts of the worked solutions.
struct Change
{
    Operation operation;
    // Method 1's third line up to the amount, which brings its own sign position: "Прибавим
    // полученное число".
    const char16_t *applyWords;
    // Between the amount and the operands: " к исходному числу: ".
    const char16_t *towardNumber;
    // Between the two operands, blanks included: " + ".
    const char16_t *operatorText;
    // Method 2's line between the typed number and the typed percent: " * (1 + ".
    const char16_t *formulaOpening;
};

} // namespace percentchange
