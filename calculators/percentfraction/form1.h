#pragma once

#include "calculatorwindow.h"
#include "variant.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace percentfraction {

// The window that Mirtago and Pelunda share: a number and a percentage in, the answer and a
// worked solution of two lines out.
class Form1 : public CalculatorWindow
{
public:
    explicit Form1(const Variant &variant);

private:
    void Command1_Click();

    const Solution solution;
    QLabel *Label6;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QPushButton *Command1;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QWidget *Image1;
};

} // namespace percentfraction
