#pragma once

#include <cstdint>

// SplitMix64: a small, well-mixed stream of numbers from one 64-bit start,
// the same on every platform.
class SeedStream {
public:
    explicit SeedStream(std::uint64_t start) : state(start) {}

    std::uint64_t next();
    // A number from `low` up to (not including) `high`.
    double between(double low, double high);

private:
    std::uint64_t state;
};
