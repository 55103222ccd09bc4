/*
 * Sets up the third task window from its layout table and a school task, and leads on to Form7.
 */
#include "form6.h"

#include "form7.h"
#include "quizrun.h"
#include "tasks/school.h"

#include <memory>

namespace {

// Of the five task tables this one alone sets answerBoxFirst, so the pupil can type at once
// without moving the focus.
const TaskLayout Layout{
    .caption = u"Задача №3",
    .title = u"Задача №3. Школа при Velmar.",
    .label1 = {3360, 360, 5055, 615},
    .label2 = {240, 1680, 10005, 1995},
    .label3 = {3360, 4320, 3015, 615},
    .text1 = {6600, 4320, 1815, 615},
    .command2 = {8640, 4320, 1935, 615},
    .image1 = {10800, 1440, 2880, 2520},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/school.svg",
    .answerBoxFirst = true,
};

} // namespace

Form6::Form6(QuizRun &run) : TaskWindow("Form6", Layout, std::make_unique<school::Task>(), run) {}

void Form6::ShowNextWindow()
{
    run.form7().ShowModeless();
}
