#pragma once

#include "variant.h"
#include "workedsolution/form1.h"

namespace percentfraction {

// The window that Mirtago and Pelunda share: a number and a percentage in, the answer and a
// worked solution of two lines out.
class Form1 : public workedsolution::Form1
{
public:
    explicit Form1(const Variant &variant);

protected:
    PressResult Press(const QString &number, const QString &percent) const override;

private:
    const Solution solution;
};

// A program's own window class: the shared window with that program's texts and operation.
template <const Variant &variant> class ProgramForm1 : public Form1
{
public:
    ProgramForm1() : Form1(variant) {}
};

} // namespace percentfraction
