#pragma once

#include "calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tesmola {

// Tesmola's only window: the pass rate and the quality of a class from the counts of its marks.
class Form1 : public CalculatorWindow
{
public:
    Form1();

    QLabel *const Label6;
    QLabel *const Label1;
    QLineEdit *const Text1;
    QLabel *const Label2;
    QLineEdit *const Text2;
    QLabel *const Label3;
    QLineEdit *const Text3;
    QLabel *const Label4;
    QLineEdit *const Text4;
    QLabel *const Label5;
    QLineEdit *const Text5;
    QWidget *const Image1;
    QLabel *const Label7;
    QLabel *const Label8;
    QLineEdit *const Text6;
    QLineEdit *const Text7;
    QPushButton *const Command1;

private:
    void Command1_Click();
};

} // namespace tesmola
