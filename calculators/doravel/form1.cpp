#include "form1.h"

#include "percentsolution.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace doravel {

Form1::Form1()
    : CalculatorWindow(u"Doravel"_s, {8100, 4620}),
      Label6(heading("Label6", {360, 0, 7335, 615}, u"Doravel чисел"_s)),
      Label1(inputLabel("Label1", {240, 960, 3015, 615}, u"Введи первое число:"_s)),
      Label2(inputLabel("Label2", {120, 1800, 3135, 495}, u"Введи второе число:"_s)),
      Label3(resultLabel("Label3", {720, 2520, 2535, 495}, u"Ответ:"_s)),
      Text1(inputBox("Text1", {3480, 1080, 1215, 495})),
      Text2(inputBox("Text2", {3480, 1800, 1215, 495})),
      Text3(answerBox("Text3", {3480, 2520, 1215, 495})),
      Command1(button("Command1", {5040, 2760, 1815, 495}, u"Решение"_s)),
      Text4(solutionLine("Text4", {240, 3360, 7575, 495})),
      Text5(solutionLine("Text5", {240, 4080, 7575, 495})),
      Image1(image("Image1", {4920, 840, 2040, 1770}, u":/pictures/doravel/doravel.svg"_s))
{
    setTabStops({Text1, Text2, Text3, Command1, Text4, Text5});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    showPressResult(PercentSolution(Text1->text(), Text2->text()), {Text3, Text4, Text5});
}

} // namespace doravel
