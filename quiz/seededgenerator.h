#pragma once

#include "randomgenerator.h"

#include <cstdint>

// A small, fast generator (SplitMix64) whose sequence depends only on the seed.
class SeededGenerator final : public RandomGenerator
{
public:
    void reseed(float seed) override;
    float next() override;

private:
    std::uint64_t state = 0;
};
