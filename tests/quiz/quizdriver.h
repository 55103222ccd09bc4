// Drives a quiz run the way a pupil does, through its real widgets.
#pragma once

#include "typing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class Form1;
class QLineEdit;
class QuizRun;
class TaskWindow;

namespace quizdriver {

// A generator value r = k / 2^24 with floor(r * scale + offset) == whole, from the middle of the
// values that give it.
float rGiving(int whole, double scale, double offset);

// The object names of the application's visible windows, and of all that exist, sorted.
QStringList visibleWindows();
QStringList existingWindows();

// Typing is testsupport's: what a keyboard does, letters beyond ASCII included.
using testsupport::retype;
using testsupport::type;

// Types the three texts into the registration boxes and clicks "Начать".
void registerPupil(Form1 &registration, const QString &surname, const QString &name,
                   const QString &form);

// Types an answer into a task window's box and clicks its button.
void answer(TaskWindow &task, const QString &typed);

// Task 1 to 5 of a run, and its flag.
TaskWindow &taskWindow(QuizRun &run, int task);
std::uint8_t flagOf(QuizRun &run, int task);
// The values a task drew, in the order of its draws (task 3: Cit, then Pup).
QList<float> drawnValues(QuizRun &run, int task);

} // namespace quizdriver
