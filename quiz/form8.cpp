/*
 * Sets up the last task window from its layout table and a eucalypts task; its way on leads to the
 * results instead of another task.
 */
#include "form8.h"

#include "form4.h"
#include "quizrun.h"
#include "tasks/eucalypts.h"

#include <memory>

namespace {

const TaskLayout Layout{
    .caption = u"Задача №5",
    .title = u"Задача №5. Эвкалипты.",
    .label1 = {3720, 720, 4695, 615},
    .label2 = {240, 2040, 10005, 1995},
    .label3 = {3360, 4680, 3015, 615},
    .text1 = {6600, 4680, 1815, 615},
    .command2 = {8640, 4680, 1935, 615},
    .image1 = {10680, 1680, 3120, 2640},
    .buttonCaption = u"Посмотреть результаты",
    .picture = u":/pictures/kvarnis/eucalypts.svg",
    .answerBoxFirst = false,
};

} // namespace

Form8::Form8(QuizRun &run) : TaskWindow("Form8", Layout, std::make_unique<eucalypts::Task>(), run)
{}

void Form8::ShowNextWindow()
{
    // Form4 reads the flags while it loads, so this task's flag must be settled before this call.
    run.form4().ShowModeless();
}
