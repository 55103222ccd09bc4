#pragma once

#include "calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace doravel {

// Doravel's only window: what percent the first number is of the second, with a worked solution
// of two lines.
class Form1 : public CalculatorWindow
{
public:
    Form1();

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
};

} // namespace doravel
