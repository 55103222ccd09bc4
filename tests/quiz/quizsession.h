#pragma once

#include "quizrun.h"
#include "scriptedclock.h"
#include "scriptedgenerator.h"

#include <QList>

#include <utility>

// A fresh run of the quiz with a scripted clock and generator, started as the program starts it.
// Every case gets its own, so no window outlives a case.
struct QuizSession
{
    ScriptedClock clock;
    ScriptedGenerator random;
    QuizRun run{clock, random};

    explicit QuizSession(QList<float> draws = {})
    {
        random.values = std::move(draws);
        run.Start();
    }
};
