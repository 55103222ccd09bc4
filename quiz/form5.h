/*
 * Keeps the second task's two values between the draw and the scoring, so the text shown and the
 * expected answer rest on the same numbers.
 */
#pragma once

#include "taskwindow.h"

// Task 2: the tourists.
class Form5 final : public TaskWindow
{
public:
    explicit Form5(QuizRun &run);

    std::uint8_t Flag2 = 0;

    QList<float> drawnValues() const override { return {Pc, Vs}; }

protected:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    std::uint8_t &Flag() override { return Flag2; }
    void ShowNextWindow() override;

private:
    float Pc = 0;
    float Vs = 0;
};
