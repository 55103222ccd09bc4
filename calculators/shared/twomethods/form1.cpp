/*
 * Builds the two-method window from a Design and runs its presses. The constructor creates the
 * widgets and keeps the design's two press pointers. Each button passes the current texts of Text1
 * and Text2, with the system locale, to its own method, and both send the outcome to the same four
 * boxes.
 */
#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace twomethods {

// Members are initialised in the order form1.h declares them, whatever the order written here, so
// keep the two lists alike. fromUtf16 gets no length and reads up to the terminating zero of each
// text.
Form1::Form1(const Design &design)
    : CalculatorWindow(QString::fromUtf16(design.caption), {9135, 5430}),
      Label6(heading("Label6", {960, 120, 7335, 615}, QString::fromUtf16(design.heading))),
      Label1(inputLabel("Label1", {840, 1080, 2295, 615}, u"Введи число:"_s)),
      Text1(inputBox("Text1", {3360, 1080, 1215, 495})),
      Label2(inputLabel("Label2", {720, 1920, 2415, 495}, u"Введи процент:"_s)),
      Text2(inputBox("Text2", {3360, 1800, 1215, 495})),
      Label3(resultLabel("Label3", {600, 2640, 2535, 495}, u"Ответ:"_s)),
      Text3(answerBox("Text3", {3360, 2520, 1215, 495})),
      Image1(image("Image1", {5760, 960, 1920, 1650}, QString::fromUtf16(design.picture))),
      Command1(button("Command1", {4800, 2760, 1815, 495}, u"Способ 1"_s)),
      Command2(button("Command2", {6840, 2760, 1815, 495}, u"Способ 2"_s)),
      Text4(solutionLine("Text4", {240, 3360, 8775, 495})),
      Text5(solutionLine("Text5", {240, 4080, 8775, 495})),
      Text6(solutionLine("Text6", {240, 4800, 8775, 495})), method1(design.method1),
      method2(design.method2)
{
    // Command2 comes last, after the solution lines, although it stands beside Command1.
    setTabStops({Text1, Text2, Text3, Command1, Text4, Text5, Text6, Command2});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command1_Click()
{
    // The boxes are listed in the order of the press's texts: the answer, then the three lines.
    showPressResult(method1(Text1->text(), Text2->text(), QLocale::system()),
                    {Text3, Text4, Text5, Text6});
}

void Form1::Command2_Click()
{
    // Method 2 has only two lines to show but still returns four texts, the last one empty for
    // Text6.
    showPressResult(method2(Text1->text(), Text2->text(), QLocale::system()),
                    {Text3, Text4, Text5, Text6});
}

} // namespace twomethods
