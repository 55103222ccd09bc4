#pragma once

#include <QStringView>

#include <cstdint>

// Whether a typed answer scores: only a text that is not exactly empty can, and then when the
// number it begins with equals the expected answer exactly. Blanks alone are not empty; they
// read as 0, which is never an answer.
bool IsRightAnswer(QStringView typed, std::int32_t answer);
