#include "form2.h"

#include "form5.h"
#include "quizrun.h"
#include "randomgenerator.h"
#include "tasks/coffee.h"

namespace {

const TaskLayout Layout{
    .caption = u"Задача №1",
    .title = u"Задача №1. Ondara кофе.",
    .label1 = {3360, 480, 4935, 615},
    .label2 = {240, 1800, 10000, 2000},
    .label3 = {3120, 4560, 3015, 615},
    .text1 = {6360, 4560, 1815, 615},
    .command2 = {8400, 4560, 2175, 615},
    .image1 = {10680, 1320, 3240, 2640},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/coffee.svg",
    .answerBoxFirst = false,
};

} // namespace

Form2::Form2(QuizRun &run) : TaskWindow("Form2", Layout, run) {}

void Form2::DrawValues(RandomGenerator &random)
{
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
