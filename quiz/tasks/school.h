// Task 3: the citizens of Ondara among a school's pupils; the pupil finds their percentage.
#pragma once

#include "quiztask.h"

#include <QString>

namespace school {

// Cit is drawn (exact in double, held in single precision); Pup is five times it, computed in
// single precision and drawing nothing.
float DrawCit(float r);
float PupFromCit(float Cit);

QString TaskText(float Cit, float Pup);

float AnswerFormula(float Cit, float Pup);

// Task 3 as its window holds it: the values of its one draw.
class Task final : public QuizTask
{
public:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    QList<float> drawnValues() const override { return {Cit, Pup}; }

private:
    float Cit = 0;
    float Pup = 0;
};

} // namespace school
