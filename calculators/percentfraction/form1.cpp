#include "form1.h"

#include "solve.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace percentfraction {

Form1::Form1(const Variant &variant)
    : CalculatorWindow(QString::fromUtf16(variant.caption), {8100, 4620}),
      Label6(heading("Label6", {360, 0, 7335, 615}, QString::fromUtf16(variant.heading))),
      Label1(inputLabel("Label1", {240, 960, 2295, 615}, u"Введи число:"_s)),
      Label2(inputLabel("Label2", {120, 1800, 2415, 495}, u"Введи процент:"_s)),
      Label3(resultLabel("Label3", {0, 2520, 2535, 495}, u"Ответ:"_s)),
      Text1(inputBox("Text1", {2760, 960, 1215, 495})),
      Text2(inputBox("Text2", {2760, 1680, 1215, 495})),
      Text3(answerBox("Text3", {2760, 2400, 1215, 495})),
      Command1(button("Command1", {5040, 2760, 1815, 495}, u"Решение"_s)),
      Text4(solutionLine("Text4", {240, 3360, 7575, 495})),
      Text5(solutionLine("Text5", {240, 4080, 7575, 495})),
      Image1(image("Image1", {4920, 840, 2040, 1770}, QString::fromUtf16(variant.picture))),
      solution(variant.solution)
{
    setTabStops({Text1, Text2, Text3, Command1, Text4, Text5});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    showPressResult(Solve(solution, Text1->text(), Text2->text(), QLocale::system()),
                    {Text3, Text4, Text5});
}

} // namespace percentfraction
