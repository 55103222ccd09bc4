// The worked example of each task: the generator values that draw it, its text and its answer.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace workedexamples {

// The values that task 1 to 5 draw for its worked example, in the order of its draws.
QList<float> draws(int task);
// The values for all five tasks in a row, as one run draws them.
QList<float> allDraws();

QString text(int task);
std::int32_t answer(int task);

} // namespace workedexamples
