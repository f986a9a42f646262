#pragma once

#include <array>
#include <cstdint>

// The C library's rand() after srand(seed), as glibc draws it: an additive
// feedback generator over 31 words (r[i] = r[i-3] + r[i-31]), its words set
// by a multiplicative generator, the first 310 sums dropped and each result
// shifted right by one. A generator of its own gives the same numbers as the
// library's without sharing its one state with whatever else calls rand().
class AdditiveRandom {
public:
    explicit AdditiveRandom(std::uint32_t seed);

    // The next number, from 0 to 2^31 - 1.
    int next();

private:
    static constexpr int words = 31;
    // How far behind the newest word the word added to it lies.
    static constexpr int tap = 3;

    std::array<std::uint32_t, words> state{};
    int front = tap;
    int rear = 0;
};
