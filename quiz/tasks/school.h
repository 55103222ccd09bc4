// Task 3: the citizens of Ondara among a school's pupils; the pupil finds their percentage.
#pragma once

#include <QString>

namespace school {

// Cit is drawn (exact in double, held in single precision); Pup is five times it, computed in
// single precision and drawing nothing.
float DrawCit(float r);
float PupFromCit(float Cit);

QString TaskText(float Cit, float Pup);

float AnswerFormula(float Cit, float Pup);

} // namespace school
