// The answer that each of the quiz's five tasks asks for, worked out from nothing but the numbers
// that its text shows, as a pupil works it out.
#pragma once

#include <QString>

#include <optional>

// The answer to task `task` (1 to 5) whose text is `text`; empty when the text does not show the
// numbers that the task needs.
std::optional<int> TaskAnswer(int task, const QString &text);
