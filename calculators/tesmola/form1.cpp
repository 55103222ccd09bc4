/*
 * Builds a window that takes a pupil total and four mark counts and shows two rates. On a press
 * the typed texts go to the rate calculation unparsed, and the two strings it returns fill the
 * answer boxes, or the press is rejected as a whole.
 */
#include "form1.h"

#include "markrates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tesmola {

// Both answer boxes ask for 18 points explicitly.
Form1::Form1()
    : CalculatorWindow(u"Успеваемость и качество"_s, {8100, 4845}),
      Label6(heading("Label6", {360, 120, 7215, 615}, u"Tesmola"_s)),
      Label1(inputLabel("Label1", {240, 840, 1455, 855}, u"Всего учащихся"_s)),
      Text1(inputBox("Text1", {1800, 1080, 1215, 495})),
      Label2(inputLabel("Label2", {720, 1800, 975, 495}, u"на \"5\""_s, Qt::AlignLeft)),
      Text2(inputBox("Text2", {1800, 1800, 1215, 495})),
      Label3(inputLabel("Label3", {720, 2520, 975, 495}, u"на \"4\""_s, Qt::AlignLeft)),
      Text3(inputBox("Text3", {1800, 2520, 1215, 495})),
      Label4(inputLabel("Label4", {720, 3240, 975, 495}, u"на \"3\""_s, Qt::AlignLeft)),
      Text4(inputBox("Text4", {1800, 3240, 1215, 495})),
      Label5(inputLabel("Label5", {720, 3960, 975, 495}, u"на \"2\""_s, Qt::AlignLeft)),
      Text5(inputBox("Text5", {1800, 3960, 1215, 495})),
      Image1(image("Image1", {4680, 960, 1920, 1530}, u":/pictures/tesmola/tesmola.svg"_s)),
      Label7(resultLabel("Label7", {3480, 2640, 2055, 495}, u"Успеваемость"_s, Qt::AlignHCenter)),
      Label8(resultLabel("Label8", {5760, 2640, 2055, 495}, u"Качество"_s, Qt::AlignHCenter)),
      Text6(answerBox("Text6", {3480, 3240, 2055, 615}, 18)),
      Text7(answerBox("Text7", {5760, 3240, 2055, 615}, 18)),
      Command1(button("Command1", {4560, 4080, 1695, 495}, u"Вычислить"_s))
{
    setTabStops({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Command1});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

// The order of the boxes carries meaning: the counts go in as marks 5, 4, 3 and 2, and the rates
// select them by position. For 5, 10, 8 and 2 out of 25 pupils, the pass rate covers 5 + 10 + 8 =
// 23 and the quality 5 + 10 = 15. The results come back in that order too, matching Text6 and
// Text7.
void Form1::Command1_Click()
{
    showPressResult(
        MarkRates(Text1->text(), {Text2->text(), Text3->text(), Text4->text(), Text5->text()}),
        {Text6, Text7});
}

} // namespace tesmola
