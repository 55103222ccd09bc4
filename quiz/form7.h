/*
 * Holds the fourth task's values, which are 0 until Load has drawn them, and the flag that the
 * button sets to 1 for a right answer.
 */
#pragma once

#include "taskwindow.h"

// Task 4: the meat export.
class Form7 final : public TaskWindow
{
public:
    explicit Form7(QuizRun &run);

    std::uint8_t Flag4 = 0;

    QList<float> drawnValues() const override { return {Pc, Vol}; }

protected:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    std::uint8_t &Flag() override { return Flag4; }
    void ShowNextWindow() override;

private:
    float Pc = 0;
    float Vol = 0;
};
