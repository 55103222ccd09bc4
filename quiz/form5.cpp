/*
 * Sets up the second task window from its layout table and a tourists task, and sends the pupil on
 * to the third.
 */
#include "form5.h"

#include "form6.h"
#include "quizrun.h"
#include "tasks/tourists.h"

#include <memory>

namespace {

const TaskLayout Layout{
    .caption = u"Задача №2",
    .title = u"Задача №2. Туристическая мекка.",
    .label1 = {3480, 480, 4695, 615},
    .label2 = {240, 1800, 10005, 1995},
    .label3 = {3120, 4440, 3015, 615},
    .text1 = {6360, 4440, 1815, 615},
    .command2 = {8400, 4440, 2055, 615},
    .image1 = {10680, 1440, 3000, 2640},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/tourists.svg",
    .answerBoxFirst = false,
};

} // namespace

Form5::Form5(QuizRun &run) : TaskWindow("Form5", Layout, std::make_unique<tourists::Task>(), run) {}

void Form5::ShowNextWindow()
{
    // The first call of form6() creates that window, so its Load runs within this show.
    run.form6().ShowModeless();
}
