#pragma once

#include "quizwindow.h"
#include "tasklayout.h"

#include <QList>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QuizRun;
class RandomGenerator;

// The frame of the five task windows. Its Load seeds the generator from the clock, lets the task
// draw and writes the task text; its button scores the typed answer, silently, and moves on.
// Each task window adds its drawn values, its flag and its next window.
class TaskWindow : public QuizWindow
{
public:
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLineEdit *const Text1;
    QPushButton *const Command2;
    QWidget *const Image1;

    // The expected answer and the drawn values belong to the window; these read them, for the
    // window's own tests.
    std::int32_t answer() const { return Answer; }
    virtual QList<float> drawnValues() const = 0;

protected:
    TaskWindow(const char *name, const TaskLayout &layout, QuizRun &run);

    void Load() override;

    // Takes the task's values from the generator, in the order of the task's draws.
    virtual void DrawValues(RandomGenerator &random) = 0;
    virtual QString TaskText() const = 0;
    virtual float AnswerFormula() const = 0;
    virtual std::uint8_t &Flag() = 0;
    virtual void ShowNextWindow() = 0;

    QuizRun &run;

private:
    void Command2_Click();

    std::int32_t Answer = 0;
};
