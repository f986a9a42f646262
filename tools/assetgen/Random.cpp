/*
 * Produces repeatable random numbers, either drawn in sequence from a 64-bit state or hashed
 * directly from coordinates.
 */
#include "Random.h"

Random::Random(std::uint64_t seed) : state(seed) {}

std::uint64_t Random::next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float's precision exactly, so the largest result is 16777215/16777216 and
// never rounds up to 1.
float Random::uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

float Random::range(float low, float high) { return low + (high - low) * uniform(); }

// count must be positive.
int Random::below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

float Random::signedUnit() { return uniform() * 2.0f - 1.0f; }

std::uint32_t hashCell(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x27D4EB2Du;
    // Negative coordinates wrap to unsigned, which is well defined and keeps them distinct.
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x9E3779B1u;
    h = (h ^ (h >> 13)) * 0x85EBCA6Bu;
    return h ^ (h >> 16);
}
