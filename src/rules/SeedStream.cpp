/*
 * Each draw adds a fixed odd step to the state, wrapping at 64 bits, and scrambles a copy, so call
 * order decides every result.
 */
#include "rules/SeedStream.h"

std::uint64_t SeedStream::next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, a double's whole precision.
double SeedStream::between(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
}
