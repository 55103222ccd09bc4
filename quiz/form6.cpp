/*
 * Joins the school task to the common task frame and leads on to Form7.
 */
#include "form6.h"

#include "form7.h"
#include "quizrun.h"
#include "randomsource.h"
#include "tasks/school.h"

Form6::Form6(QuizRun &run) : TaskWindow("Form6", school::Layout, run) {}

void Form6::DrawValues(RandomGenerator &random)
{
    // One generator value is enough here, since Pup is worked out from Cit.
    Cit = school::DrawCit(random.next());
    Pup = school::PupFromCit(Cit);
}

QString Form6::TaskText() const
{
    return school::TaskText(Cit, Pup);
}

float Form6::AnswerFormula() const
{
    return school::AnswerFormula(Cit, Pup);
}

void Form6::ShowNextWindow()
{
    run.form7().ShowModeless();
}
