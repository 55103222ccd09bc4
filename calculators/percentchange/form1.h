#pragma once

#include "calculatorwindow.h"
#include "variant.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace percentchange {

// The window that Vantrel and Korbesk share: a number and a percent in, the changed number and a
// worked solution of up to three lines out, by either of two methods.
class Form1 : public CalculatorWindow
{
public:
    explicit Form1(const Variant &variant);

private:
    void Command1_Click();
    void Command2_Click();

    const Change change;
    QLabel *Label6;
    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLineEdit *Text2;
    QLabel *Label3;
    QLineEdit *Text3;
    QWidget *Image1;
    QPushButton *Command1;
    QPushButton *Command2;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text6;
};

} // namespace percentchange
