/*
 * Supplies the coffee task to TaskWindow. The task text and the answer are computed from the same
 * four fields, so DrawValues() has to run before either is asked for.
 */
#include "form2.h"

#include "form5.h"
#include "quizrun.h"
#include "randomsource.h"
#include "tasks/coffee.h"

Form2::Form2(QuizRun &run) : TaskWindow("Form2", coffee::Layout, run) {}

void Form2::DrawValues(RandomGenerator &random)
{
    // Each value takes one draw, in this order, which a scripted generator must match.
    Wt = coffee::DrawWt(random.next());
    P1 = coffee::DrawP1(random.next());
    P2 = coffee::DrawP2(random.next());
    P3 = coffee::DrawP3(random.next());
}

QString Form2::TaskText() const
{
    return coffee::TaskText(Wt, P1, P2, P3);
}

float Form2::AnswerFormula() const
{
    return coffee::AnswerFormula(Wt, P1, P2, P3);
}

void Form2::ShowNextWindow()
{
    run.form5().ShowModeless();
}
