/*
 * Plays the queued values front to back; an empty queue gives 0 and its own log entry instead of
 * failing.
 */
#include "scriptedgenerator.h"

void ScriptedGenerator::reseed(float seed)
{
    seeds << seed;
    calls << QStringLiteral("reseed %1").arg(double(seed));
}

float ScriptedGenerator::next()
{
    if (values.isEmpty()) {
        calls << QStringLiteral("next (none queued)");
        return 0;
    }
    calls << QStringLiteral("next");
    return values.takeFirst();
}
