#pragma once

#include "quizwindow.h"

class QLabel;
class QPushButton;
class QuizRun;

// Registration error: asks the pupil to fill in every field and leads back to registration.
class Form3 final : public QuizWindow
{
public:
    explicit Form3(QuizRun &run);

    QLabel *const Label1;
    QPushButton *const Command1;

private:
    void Command1_Click();

    QuizRun &run;
};
