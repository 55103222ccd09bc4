/*
 * Holds the first task's four drawn values and its flag, which starts at 0, is written through
 * Flag() and is read by the results window through its public name.
 */
#pragma once

#include "taskwindow.h"

// Task 1: the coffee harvest.
class Form2 final : public TaskWindow
{
public:
    explicit Form2(QuizRun &run);

    std::uint8_t Flag1 = 0;

    QList<float> drawnValues() const override { return {Wt, P1, P2, P3}; }

protected:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    std::uint8_t &Flag() override { return Flag1; }
    void ShowNextWindow() override;

private:
    float Wt = 0;
    float P1 = 0;
    float P2 = 0;
    float P3 = 0;
};
