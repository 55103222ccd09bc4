/*
 * Joins the tourists task to the common task frame and leads on to Form6.
 */
#include "form5.h"

#include "form6.h"
#include "quizrun.h"
#include "randomsource.h"
#include "tasks/tourists.h"

Form5::Form5(QuizRun &run) : TaskWindow("Form5", tourists::Layout, run) {}

void Form5::DrawValues(RandomGenerator &random)
{
    Pc = tourists::DrawPc(random.next());
    // Vs is a multiple of Pc, so Pc has to be drawn and stored first.
    Vs = tourists::DrawVs(random.next(), Pc);
}

QString Form5::TaskText() const
{
    return tourists::TaskText(Pc, Vs);
}

float Form5::AnswerFormula() const
{
    return tourists::AnswerFormula(Pc, Vs);
}

void Form5::ShowNextWindow()
{
    run.form6().ShowModeless();
}
