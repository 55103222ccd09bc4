#pragma once

#include "quizwindow.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QuizRun;

// Registration: the pupil's surname, first name and class. It holds them, and the count of
// correct answers, for the whole run.
class Form1 final : public QuizWindow
{
public:
    explicit Form1(QuizRun &run);

    QLabel *const Label4;
    QLabel *const Label1;
    QLineEdit *const Text1;
    QLabel *const Label2;
    QLineEdit *const Text2;
    QLabel *const Label3;
    QLineEdit *const Text3;
    QPushButton *const Command1;
    QWidget *const Picture1;

    // Surname and first name as general values; the quiz only ever stores text in them.
    QVariant Fio;
    QVariant Nm;
    QString Cl;
    std::uint8_t N = 0;

private:
    void Command1_Click();

    QuizRun &run;
};
