// Task 1: the coffee harvest of four provinces; the pupil finds the kilograms of the fourth.
#pragma once

#include "quiztask.h"

#include <QString>

namespace coffee {

// Each draw is evaluated exactly in double from the generator's value r; only the whole
// number that results is held in single precision.
float DrawWt(float r);
float DrawP1(float r);
float DrawP2(float r);
float DrawP3(float r);

QString TaskText(float Wt, float P1, float P2, float P3);

// In single precision, in the grouping of the problem: kilograms times the share left, over 100.
float AnswerFormula(float Wt, float P1, float P2, float P3);

// Task 1 as its window holds it: the values of its one draw.
class Task final : public QuizTask
{
public:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    QList<float> drawnValues() const override { return {Wt, P1, P2, P3}; }

private:
    float Wt = 0;
    float P1 = 0;
    float P2 = 0;
    float P3 = 0;
};

} // namespace coffee
