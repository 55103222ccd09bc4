// The generator that the task windows draw from, re-seeded with the time of day. A run receives
// its generator, so tests can script every draw.
#pragma once

class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    virtual void reseed(float seed) = 0;
    // A value k / 2^24 with k from 0 to 2^24 - 1: exact in single precision, at least 0, below 1.
    virtual float next() = 0;
};
