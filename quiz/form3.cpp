/*
 * Tells the pupil that a registration field was left empty, and leads back to the same Form1
 * instance when the button is pressed.
 */
#include "form3.h"

#include "form1.h"
#include "quizrun.h"

#include <QLabel>
#include <QPushButton>

Form3::Form3(QuizRun &run)
    : QuizWindow(QStringLiteral("Ошибка регистрации"), {4680, 3090}),
      Label1(message("Label1", {360, 240, 3975, 975},
                     QStringLiteral("Заполните все поля при регистрации!"))),
      Command1(button("Command1", {1320, 2040, 1935, 615}, QStringLiteral("Регистрация"))), run(run)
{
    setObjectName(QStringLiteral("Form3"));
    setTabStops({Command1});
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click()
{
    // The reverse of Form1's order: this window disappears before the other one is shown.
    hide();
    run.form1().ShowModeless();
}
