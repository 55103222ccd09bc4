#pragma once

#include "calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lisnoya {

// Lisnoya's only window: the share of each health group I, II and III in a class.
class Form1 : public CalculatorWindow
{
public:
    Form1();

    QLabel *const Label6;
    QLabel *const Label1;
    QLineEdit *const Text1;
    QLabel *const Label2;
    QLineEdit *const Text2;
    QLineEdit *const Text6;
    QLabel *const Label3;
    QLineEdit *const Text3;
    QLineEdit *const Text7;
    QLabel *const Label4;
    QLineEdit *const Text4;
    QLineEdit *const Text5;
    QWidget *const Image1;
    QPushButton *const Command1;

private:
    void Command1_Click();
};

} // namespace lisnoya
