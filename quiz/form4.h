#pragma once

#include "quizwindow.h"

class QLabel;
class QuizRun;

// Results: who took the quiz, how many answers were right, and which tasks were solved.
class Form4 final : public QuizWindow
{
public:
    explicit Form4(QuizRun &run);

    QLabel *const Label3;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label4;
    QWidget *const Picture1;

protected:
    void Load() override;

private:
    QuizRun &run;
};
