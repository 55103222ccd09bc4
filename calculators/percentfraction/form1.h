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

    const Solution solution;
};

// A program's own window class: the shared window with that program's texts and operation.
template <const Variant &variant> class ProgramForm1 : public Form1
{
public:
    ProgramForm1() : Form1(variant) {}
};

} // namespace percentfraction
