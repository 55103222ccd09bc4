#include "seededgenerator.h"

#include <bit>

void SeededGenerator::reseed(float seed)
{
    // The seed's bit pattern, so that seeds a millisecond apart still start different sequences.
    state = std::bit_cast<std::uint32_t>(seed);
}

float SeededGenerator::next()
{
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits: every value k / 2^24 is exact in single precision and below 1.
    return float(z >> 40) / float(1 << 24);
}
