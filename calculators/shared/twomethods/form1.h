#pragma once

#include "calculatorwindow.h"
#include "design.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace twomethods {

// The window of a calculator that reads a number and a percent and writes the changed number and
// a worked solution of up to three lines, by either of two methods: Vantrel's and Korbesk's, each
// built from its design.
class Form1 : public CalculatorWindow
{
public:
    explicit Form1(const Design &design);

    QLabel *const Label6;
    QLabel *const Label1;
    QLineEdit *const Text1;
    QLabel *const Label2;
    QLineEdit *const Text2;
    QLabel *const Label3;
    QLineEdit *const Text3;
    QWidget *const Image1;
    QPushButton *const Command1;
    QPushButton *const Command2;
    QLineEdit *const Text4;
    QLineEdit *const Text5;
    QLineEdit *const Text6;

private:
    void Command1_Click();
    void Command2_Click();

    const TwoNumberPress method1;
    const TwoNumberPress method2;
};

} // namespace twomethods
