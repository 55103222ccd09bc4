/*
 * Takes the pupil's surname, first name and class and keeps them for the results window. The
 * button press copies the typed texts into members, and the check of those copies decides between
 * the error window and the first task.
 */
#include "form1.h"

#include "form2.h"
#include "form3.h"
#include "quizrun.h"
#include "registration.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The controls are created in the order in which the members are declared, which this list
// repeats; that works because the QuizWindow base with its helper methods is already complete.
Form1::Form1(QuizRun &run)
    : QuizWindow(QStringLiteral("Kvarnis"), ClientArea),
      Label4(
          heading("Label4", {600, 360, 9135, 735}, QStringLiteral("Kvarnis по теме \"Проценты\""))),
      Label1(fieldLabel("Label1", {720, 1560, 2055, 735}, QStringLiteral("Фамилия"))),
      Text1(entryBox("Text1", {3240, 1440, 3015, 855})),
      Label2(fieldLabel("Label2", {720, 2760, 2055, 735}, QStringLiteral("Имя"))),
      Text2(entryBox("Text2", {3240, 2640, 3015, 855})),
      Label3(fieldLabel("Label3", {720, 3960, 2055, 735}, QStringLiteral("Класс"))),
      Text3(entryBox("Text3", {3240, 3840, 3015, 855})),
      Command1(button("Command1", {6600, 3840, 2415, 855}, QStringLiteral("Начать"))),
      Picture1(picture("Picture1", {9480, 600, 4065, 4320},
                       QStringLiteral(":/pictures/kvarnis/registration.svg"))),
      run(run)
{
    setObjectName(QStringLiteral("Form1"));
    setTabStops({Text1, Text2, Text3, Command1, Picture1});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    // The count restarts with each press, so coming back from the error window begins at zero
    // again.
    N = 0;
    // The texts are stored untrimmed, so a field holding one blank passes the check below.
    Fio = Text1->text();
    Nm = Text2->text();
    Cl = Text3->text();
    // The next window is shown while this one is still visible, and this one hidden after.
    if (IsRegistrationIncomplete(Fio, Nm, Cl))
        run.form3().ShowModeless();
    else
        run.form2().ShowModeless();
    hide();
}
