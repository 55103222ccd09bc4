#pragma once

#include "calculatorwindow.h"
#include "design.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace workedsolution {

// The window of a calculator that reads two numbers and, on "Решение", writes the answer and a
// worked solution of two lines: Doravel's, Mirtago's and Pelunda's, each built from its design.
class Form1 : public CalculatorWindow
{
public:
    explicit Form1(const Design &design);

    QLabel *const Label6;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLineEdit *const Text1;
    QLineEdit *const Text2;
    QLineEdit *const Text3;
    QPushButton *const Command1;
    QLineEdit *const Text4;
    QLineEdit *const Text5;
    QWidget *const Image1;

private:
    void Command1_Click();

    const TwoNumberPress press;
};

} // namespace workedsolution
