#pragma once

#include <QList>
#include <QString>

class RandomGenerator;

// One task of the quiz as its window asks it: draw once, then write the text and compute the
// answer from the values drawn. A task keeps its values to itself.
class QuizTask
{
public:
    virtual ~QuizTask() = default;

    // Takes the task's values from the generator, in the order of the task's draws.
    virtual void DrawValues(RandomGenerator &random) = 0;
    virtual QString TaskText() const = 0;
    virtual float AnswerFormula() const = 0;
    // The values in the order of the draws, for the window's own tests.
    virtual QList<float> drawnValues() const = 0;
};
