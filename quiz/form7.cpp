/*
 * Joins the meat task to the common task frame and leads on to Form8.
 */
#include "form7.h"

#include "form8.h"
#include "quizrun.h"
#include "randomsource.h"
#include "tasks/meat.h"

Form7::Form7(QuizRun &run) : TaskWindow("Form7", meat::Layout, run) {}

void Form7::DrawValues(RandomGenerator &random)
{
    // Separate statements fix which generator value goes to which draw.
    Pc = meat::DrawPc(random.next());
    Vol = meat::DrawVol(random.next());
}

QString Form7::TaskText() const
{
    return meat::TaskText(Pc, Vol);
}

float Form7::AnswerFormula() const
{
    return meat::AnswerFormula(Pc, Vol);
}

void Form7::ShowNextWindow()
{
    run.form8().ShowModeless();
}
