#pragma once

#include "quizwindow.h"
#include "tasklayout.h"
#include "tasks/quiztask.h"

#include <QList>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QuizRun;

// The frame of the five task windows. Its Load seeds the generator from the clock, lets the task
// draw and writes the task text; its button scores the typed answer, silently, and moves on.
// Each task window gives its table, its task, its flag and its next window.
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
    QList<float> drawnValues() const { return task->drawnValues(); }

protected:
    TaskWindow(const char *name, const TaskLayout &layout, std::unique_ptr<QuizTask> task,
               QuizRun &run);

    void Load() override;

    virtual std::uint8_t &Flag() = 0;
    virtual void ShowNextWindow() = 0;

    QuizRun &run;

private:
    void Command2_Click();

    const std::unique_ptr<QuizTask> task;
    std::int32_t Answer = 0;
};
