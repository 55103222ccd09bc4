/*
 * Runs one question of the quiz: the constructor builds the controls from a layout table, Load
 * draws the values and shows the text, and the button scores the typed answer and opens the next
 * window. The count of right answers is kept in the run's form1, not here.
 */
#include "taskwindow.h"

#include "form1.h"
#include "numberrules.h"
#include "quizrun.h"
#include "randomgenerator.h"
#include "tasks/answerscoring.h"
#include "timeofday.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

TaskWindow::TaskWindow(const char *name, const TaskLayout &layout, std::unique_ptr<QuizTask> task,
                       QuizRun &run)
    : QuizWindow(QString::fromUtf16(layout.caption), ClientArea),
      Label1(taskTitle("Label1", layout.label1, QString::fromUtf16(layout.title))),
      Label2(taskText("Label2", layout.label2)),
      Label3(prompt("Label3", layout.label3, QStringLiteral("Поле ввода ответа"))),
      Text1(answerBox("Text1", layout.text1)),
      Command2(button("Command2", layout.command2, QString::fromUtf16(layout.buttonCaption))),
      Image1(picture("Image1", layout.image1, QString::fromUtf16(layout.picture))), run(run),
      task(std::move(task))
{
    setObjectName(QLatin1StringView(name));
    if (layout.answerBoxFirst)
        setTabStops({Text1, Command2});
    else
        setTabStops({Command2, Text1});
    connect(Command2, &QPushButton::clicked, this, &TaskWindow::Command2_Click);
}

void TaskWindow::Load()
{
    RandomGenerator &random = run.random();
    // The order matters: seed, then draw, then text, because TaskText reads the values that
    // DrawValues stores.
    random.reseed(run.clock().secondsSinceMidnight());
    task->DrawValues(random);
    Label2->setText(task->TaskText());
}

void TaskWindow::Command2_Click()
{
    // Cleared first, so a wrong answer leaves 0 even if an earlier press set 1.
    Flag() = 0;
    Answer = Int32HalfEven(task->AnswerFormula());
    if (IsRightAnswer(Text1->text(), Answer)) {
        run.form1().N += 1;
        Flag() = 1;
    }
    hide();
    ShowNextWindow();
}
