/*
 * Joins the eucalypts task to the common task frame and, as the last task, leads on to the
 * results.
 */
#include "form8.h"

#include "form4.h"
#include "quizrun.h"
#include "randomsource.h"
#include "tasks/eucalypts.h"

Form8::Form8(QuizRun &run) : TaskWindow("Form8", eucalypts::Layout, run) {}

void Form8::DrawValues(RandomGenerator &random)
{
    // Pc takes the first generator value after seeding, Tr the second.
    Pc = eucalypts::DrawPc(random.next());
    Tr = eucalypts::DrawTr(random.next());
}

QString Form8::TaskText() const
{
    return eucalypts::TaskText(Pc, Tr);
}

float Form8::AnswerFormula() const
{
    return eucalypts::AnswerFormula(Pc, Tr);
}

void Form8::ShowNextWindow()
{
    run.form4().ShowModeless();
}
