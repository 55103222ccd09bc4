/*
 * Builds the one-button worked-solution window from a Design and runs its press. Prompts, input
 * places and arithmetic come from the design, while the button, the solution lines and the
 * picture's place are fixed here. A click passes both typed texts on unparsed, so reading and
 * rejecting them is up to the press.
 */
#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace workedsolution {

// Only the press pointer and the copied texts outlast construction; the Design reference itself is
// not kept.
Form1::Form1(const Design &design)
    : CalculatorWindow(QString::fromUtf16(design.caption), {8100, 4620}),
      Label6(heading("Label6", {360, 0, 7335, 615}, QString::fromUtf16(design.heading))),
      Label1(inputLabel("Label1", design.inputs.Label1,
                        QString::fromUtf16(design.inputs.firstPrompt))),
      Label2(inputLabel("Label2", design.inputs.Label2,
                        QString::fromUtf16(design.inputs.secondPrompt))),
      Label3(resultLabel("Label3", design.inputs.Label3, u"Ответ:"_s)),
      Text1(inputBox("Text1", design.inputs.Text1)), Text2(inputBox("Text2", design.inputs.Text2)),
      Text3(answerBox("Text3", design.inputs.Text3)),
      Command1(button("Command1", {5040, 2760, 1815, 495}, u"Решение"_s)),
      Text4(solutionLine("Text4", {240, 3360, 7575, 495})),
      Text5(solutionLine("Text5", {240, 4080, 7575, 495})),
      Image1(image("Image1", {4920, 840, 2040, 1770}, QString::fromUtf16(design.picture))),
      press(design.press)
{
    setTabStops({Text1, Text2, Text3, Command1, Text4, Text5});
    // With this window as receiver, Qt drops the connection when the window is destroyed.
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    // The locale goes to every press, even one such as PercentSolution that ignores it, because
    // all share one signature.
    showPressResult(press(Text1->text(), Text2->text(), QLocale::system()), {Text3, Text4, Text5});
}

} // namespace workedsolution
