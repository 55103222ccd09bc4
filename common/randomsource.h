// The quiz's two platform services that Qt does not give as such: the time of day and a
// generator that can be re-seeded with it. A run of the quiz receives both, so tests can script
// the clock and every draw.
#pragma once

#include <cstdint>

class TimeOfDay
{
public:
    virtual ~TimeOfDay() = default;
    // Seconds since local midnight, with a fraction.
    virtual float secondsSinceMidnight() = 0;
};

class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    virtual void reseed(float seed) = 0;
    // A value k / 2^24 with k from 0 to 2^24 - 1: exact in single precision, at least 0, below 1.
    virtual float next() = 0;
};

// The system clock.
class SystemTimeOfDay final : public TimeOfDay
{
public:
    float secondsSinceMidnight() override;
};

// A small, fast generator (SplitMix64) whose sequence depends only on the seed.
class SeededGenerator final : public RandomGenerator
{
public:
    void reseed(float seed) override;
    float next() override;

private:
    std::uint64_t state = 0;
};
