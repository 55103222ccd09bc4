/*
 * Sets up the first task window by handing its table of texts and places, with a coffee task, to
 * TaskWindow.
 */
#include "form2.h"

#include "form5.h"
#include "quizrun.h"
#include "tasks/coffee.h"

#include <memory>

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

Form2::Form2(QuizRun &run) : TaskWindow("Form2", Layout, std::make_unique<coffee::Task>(), run) {}

void Form2::ShowNextWindow()
{
    // Form numbers do not follow the task order: Form3 and Form4 are the error and results
    // windows, so task 2 is Form5.
    run.form5().ShowModeless();
}
