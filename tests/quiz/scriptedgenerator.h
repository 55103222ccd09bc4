#pragma once

#include "randomgenerator.h"

#include <QList>
#include <QStringList>

// A generator that returns the values the test queued, in order, and logs every call so a test
// can see when the quiz seeds and draws.
class ScriptedGenerator final : public RandomGenerator
{
public:
    QList<float> values;
    QList<float> seeds;
    // "reseed <seed>" and "next" in call order; "next (none queued)" when the script ran out.
    QStringList calls;

    void reseed(float seed) override;
    float next() override;
};
