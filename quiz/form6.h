/*
 * Stores both the drawn value and the one derived from it; DrawValues must set them together, or
 * the text and the answer would disagree.
 */
#pragma once

#include "taskwindow.h"

// Task 3: the school pupils.
class Form6 final : public TaskWindow
{
public:
    explicit Form6(QuizRun &run);

    std::uint8_t Flag3 = 0;

    QList<float> drawnValues() const override { return {Cit, Pup}; }

protected:
    void DrawValues(RandomGenerator &random) override;
    QString TaskText() const override;
    float AnswerFormula() const override;
    std::uint8_t &Flag() override { return Flag3; }
    void ShowNextWindow() override;

private:
    float Cit = 0;
    float Pup = 0;
};
