#include "taskwindow.h"

#include "controls.h"
#include "form1.h"
#include "numberrules.h"
#include "quizrun.h"
#include "randomgenerator.h"
#include "tasks/answerscoring.h"
#include "timeofday.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const look::FontSpec TitleFont{look::ComicSans, 14.25};
const look::FontSpec TaskFont{look::SansSerif, 13.5};
const look::TwipsSize ClientArea{14085, 5595};

} // namespace

TaskWindow::TaskWindow(const char *name, const TaskLayout &layout, QuizRun &run)
    : FormWindow(QString::fromUtf16(layout.caption), ClientArea, Placement::CentredOnScreen),
      Label1(controls::addLabel(this, "Label1", layout.label1, QString::fromUtf16(layout.title),
                                TitleFont, look::Red, Qt::AlignLeft)),
      Label2(controls::addLabel(this, "Label2", layout.label2, QString(), TaskFont, look::Blue,
                                Qt::AlignLeft)),
      Label3(controls::addLabel(this, "Label3", layout.label3, QStringLiteral("Поле ввода ответа"),
                                TitleFont, look::Red, Qt::AlignRight)),
      Text1(
          controls::addTextBox(this, "Text1", layout.text1, TaskFont, look::Red, Qt::AlignHCenter)),
      Command2(controls::addButton(this, "Command2", layout.command2,
                                   QString::fromUtf16(layout.buttonCaption))),
      Image1(
          controls::addPicture(this, "Image1", layout.image1, QString::fromUtf16(layout.picture))),
      run(run)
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
    random.reseed(run.clock().secondsSinceMidnight());
    DrawValues(random);
    Label2->setText(TaskText());
}

void TaskWindow::Command2_Click()
{
    Flag() = 0;
    Answer = Int32HalfEven(AnswerFormula());
    if (IsRightAnswer(Text1->text(), Answer)) {
        run.form1().N += 1;
        Flag() = 1;
    }
    hide();
    ShowNextWindow();
}
