/*
 * Shows the outcome of a run. It stores no results itself: Load gathers the pupil's details and
 * the count from Form1 and one flag from each task window.
 */
#include "form4.h"

#include "form1.h"
#include "form2.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "quizrun.h"
#include "resultlines.h"

#include <QLabel>

Form4::Form4(QuizRun &run)
    : QuizWindow(QStringLiteral("Результат"), ClientArea),
      Label3(resultsHeading("Label3", {2160, 360, 5535, 615}, QStringLiteral("Подводим итоги"))),
      Label1(resultLine("Label1", {720, 1440, 8175, 855})),
      Label2(resultLine("Label2", {720, 2640, 8055, 855})),
      Label4(resultLine("Label4", {720, 3840, 8055, 855})),
      Picture1(picture("Picture1", {9240, 600, 4065, 4320},
                       QStringLiteral(":/pictures/kvarnis/registration.svg"))),
      run(run)
{
    setObjectName(QStringLiteral("Form4"));
    // The labels take no focus, so the picture box is the only stop.
    setTabStops({Picture1});
}

// Runs inside the first show of this window, so the count and all flags must be final before that.
void Form4::Load()
{
    const Form1 &registration = run.form1();
    Label1->setText(PupilLine(registration.Fio, registration.Nm, registration.Cl));
    Label2->setText(CountLine(registration.N));
    // The list follows the tasks, not the form numbers: task 1 is Form2, and tasks 2 to 5 are
    // Form5 to Form8.
    Label4->setText(TasksLine({run.form2().Flag1, run.form5().Flag2, run.form6().Flag3,
                               run.form7().Flag4, run.form8().Flag5}));
}
