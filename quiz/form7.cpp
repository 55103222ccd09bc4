/*
 * Sets up the fourth task window from its layout table and a meat task, and leads on to Form8.
 */
#include "form7.h"

#include "form8.h"
#include "quizrun.h"
#include "tasks/meat.h"

#include <memory>

namespace {

const TaskLayout Layout{
    .caption = u"Задача №4",
    .title = u"Задача №4. Экспорт мяса Ondara. ",
    .label1 = {3360, 600, 5055, 615},
    .label2 = {240, 1920, 10005, 1995},
    .label3 = {3480, 4560, 3015, 615},
    .text1 = {6720, 4560, 1815, 615},
    .command2 = {8760, 4560, 1935, 615},
    .image1 = {10560, 1440, 3360, 2760},
    .buttonCaption = u"Следующее задание",
    .picture = u":/pictures/kvarnis/meat.svg",
    .answerBoxFirst = false,
};

} // namespace

// The new task is passed as a temporary unique_ptr, so this class keeps no handle to it and
// reaches it only through its base.
Form7::Form7(QuizRun &run) : TaskWindow("Form7", Layout, std::make_unique<meat::Task>(), run) {}

void Form7::ShowNextWindow()
{
    run.form8().ShowModeless();
}
