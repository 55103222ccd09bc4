/*
 * Builds the registration error window; its one button returns the pupil to the registration
 * window, the same object as before because QuizRun keeps a single instance.
 */
#include "form3.h"

#include "controls.h"
#include "form1.h"
#include "quizrun.h"

#include <QLabel>
#include <QPushButton>

Form3::Form3(QuizRun &run)
    : FormWindow(QStringLiteral("Ошибка регистрации"), {4680, 3090}, Placement::CentredOnScreen),
      Label1(controls::addLabel(this, "Label1", {360, 240, 3975, 975},
                                QStringLiteral("Заполните все поля при регистрации!"),
                                {look::ComicSans, 18}, look::Red, Qt::AlignHCenter)),
      Command1(controls::addButton(this, "Command1", {1320, 2040, 1935, 615},
                                   QStringLiteral("Регистрация"))),
      run(run)
{
    setObjectName(QStringLiteral("Form3"));
    setTabStops({Command1});
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click()
{
    // Hiding comes first so that two windows are not visible together, which main relies on when
    // closing a window ends the program.
    hide();
    run.form1().ShowModeless();
}
