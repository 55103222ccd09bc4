/*
 * Builds the window for a class total and three group counts, and shows each group's share beside
 * its count. A click on the button reads the four input boxes, has GroupShares work out the texts
 * and passes them to showPressResult with the boxes to fill.
 */
#include "form1.h"

#include "groupshares.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lisnoya {

// Members are initialized in the order the header declares them, whatever the order here, so both
// lists should stay alike.
Form1::Form1()
    : CalculatorWindow(u"Lisnoya"_s, {8100, 4305}),
      Label6(heading("Label6", {360, 0, 7335, 615}, u"Lisnoya"_s)),
      Label1(inputLabel("Label1", {240, 840, 1455, 855}, u"Всего учащихся"_s)),
      Text1(inputBox("Text1", {1800, 1080, 1215, 495})),
      // The group numerals are made of the Latin capital letter I.
      Label2(inputLabel("Label2", {120, 1800, 1575, 495}, u"I группа"_s)),
      Text2(inputBox("Text2", {1800, 1800, 1215, 495})),
      Text6(answerBox("Text6", {3360, 1800, 1335, 615}, 18)),
      Label3(inputLabel("Label3", {120, 2520, 1575, 495}, u"II группа"_s)),
      Text3(inputBox("Text3", {1800, 2520, 1215, 495})),
      Text7(answerBox("Text7", {3360, 2520, 1335, 615}, 18)),
      Label4(inputLabel("Label4", {120, 3240, 1575, 495}, u"III группа"_s)),
      Text4(inputBox("Text4", {1800, 3240, 1215, 495})),
      Text5(answerBox("Text5", {3360, 3240, 1335, 615}, 18)),
      Image1(image("Image1", {5280, 1080, 2160, 1890}, u":/pictures/lisnoya/lisnoya.svg"_s)),
      Command1(button("Command1", {5400, 3360, 1695, 495}, u"Вычислить"_s))
{
    // The share of group III is the last stop, after the button.
    setTabStops({Text1, Text2, Text3, Text4, Text6, Text7, Command1, Text5});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    // The boxes are listed in group order, not by number: the share of group III belongs in Text5.
    showPressResult(GroupShares(Text1->text(), {Text2->text(), Text3->text(), Text4->text()}),
                    {Text6, Text7, Text5});
}

} // namespace lisnoya
