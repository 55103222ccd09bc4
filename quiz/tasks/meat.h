// Task 4: a half-year's meat export and a planned rise; the pupil finds the whole year's export.
#pragma once

#include "quiztask.h"

#include <QString>

namespace meat {

// Exact in double, held in single precision: r * 100 + 50 must not be rounded before floor,
// or the largest r would give Vol 15000.
float DrawPc(float r);
float DrawVol(float r);

QString TaskText(float Pc, float Vol);

// In single precision, step by step: Pc / 100, 1 plus it, Vol times that, plus Vol.
float AnswerFormula(float Pc, float Vol);

// Task 4 as its window holds it: the values of its one draw.
class Task final : public QuizTask
{
public:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    QList<float> drawnValues() const override { return {Pc, Vol}; }

private:
    float Pc = 0;
    float Vol = 0;
};

} // namespace meat
