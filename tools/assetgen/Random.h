#pragma once

#include <cstdint>

// Seeded generator with a fixed algorithm (SplitMix64), so every platform and
// standard library draws the same sequence; std distributions do not promise that.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    float uniform();                     // [0, 1)
    float range(float low, float high);  // [low, high)
    int below(int count);                // [0, count)
    float signedUnit();                  // [-1, 1)

private:
    std::uint64_t state;
};

// Stateless hash of lattice coordinates, for noise that has no draw order.
std::uint32_t hashCell(std::uint32_t seed, int x, int y);
