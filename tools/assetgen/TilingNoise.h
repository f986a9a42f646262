#pragma once

#include <cstdint>

// Gradient noise that repeats with period 1 in u and v, so a texture sampled over
// [0, 1) wraps without a seam. Each octave doubles the lattice, keeping the period.
class TilingNoise {
public:
    TilingNoise(std::uint32_t seed, int cellsX, int cellsY);

    // One octave at the base lattice, roughly in [-1, 1].
    float gradient(float u, float v) const;
    // Sum of `octaves` octaves with amplitudes gain^k, normalised to roughly [-1, 1].
    float fbm(float u, float v, int octaves, float gain = 0.5f) const;

private:
    float gradientAt(float u, float v, int cellsAcross, int cellsDown, std::uint32_t octaveSeed) const;

    std::uint32_t seed;
    int cellsX;
    int cellsY;
};
