// Task 2: visitors from the Russian Federation as a share of all tourists; the pupil finds all.
#pragma once

#include "quiztask.h"

#include <QString>

namespace tourists {

// Pc is twice a whole number from 1 to 10; Vs is a fresh whole number from 1 to 10 times the
// held Pc. Exact in double, held in single precision.
float DrawPc(float r);
float DrawVs(float r, float Pc);

QString TaskText(float Pc, float Vs);

float AnswerFormula(float Pc, float Vs);

// Task 2 as its window holds it: the values of its one draw.
class Task final : public QuizTask
{
public:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    QList<float> drawnValues() const override { return {Pc, Vs}; }

private:
    float Pc = 0;
    float Vs = 0;
};

} // namespace tourists
