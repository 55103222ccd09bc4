// Task 5: eucalypts reduced by a felling; the pupil finds how many are left.
#pragma once

#include "quiztask.h"

#include <QString>

namespace eucalypts {

// Exact in double, held in single precision.
float DrawPc(float r);
float DrawTr(float r);

QString TaskText(float Pc, float Tr);

// In single precision: Pc / 100, 1 minus it, Tr times that.
float AnswerFormula(float Pc, float Tr);

// Task 5 as its window holds it: the values of its one draw.
class Task final : public QuizTask
{
public:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    QList<float> drawnValues() const override { return {Pc, Tr}; }

private:
    float Pc = 0;
    float Tr = 0;
};

} // namespace eucalypts
