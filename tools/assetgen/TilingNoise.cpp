/*
 * Computes gradient noise that repeats seamlessly over the unit square. A position is scaled to a
 * lattice, the four surrounding corners each give a hashed direction dotted with the offset from
 * that corner, and the results are blended with fade weights. Tiling comes from wrapping corner
 * indices before they are hashed, so opposite edges share the same directions.
 */
#include "TilingNoise.h"

#include "Random.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int directionCount = 16;

const std::array<float, 2 * directionCount>& directions() {
    static const std::array<float, 2 * directionCount> table = [] {
        std::array<float, 2 * directionCount> values{};
        for (int i = 0; i < directionCount; ++i) {
            // The half step starts the circle at 11.25 degrees, so no direction lies along an
            // axis.
            const double angle = 2.0 * std::numbers::pi * (i + 0.5) / directionCount;
            values[2 * i] = static_cast<float>(std::cos(angle));
            values[2 * i + 1] = static_cast<float>(std::sin(angle));
        }
        return values;
    }();
    return table;
}

int wrapIndex(int index, int period) {
    // % keeps the sign of its left side: -1 % 3 is -1, which becomes 2.
    const int r = index % period;
    return r < 0 ? r + period : r;
}

// Quintic fade: continuous second derivative, so normal maps made from it show no creases.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float cornerDot(std::uint32_t seed, int cx, int cy, float dx, float dy) {
    // 16 divides the hash's range evenly, so all directions are equally likely.
    const int d = static_cast<int>(hashCell(seed, cx, cy) % directionCount);
    return directions()[2 * d] * dx + directions()[2 * d + 1] * dy;
}

}  // namespace

TilingNoise::TilingNoise(std::uint32_t seed, int cellsX, int cellsY) : seed(seed), cellsX(cellsX), cellsY(cellsY) {}

float TilingNoise::gradient(float u, float v) const { return gradientAt(u, v, cellsX, cellsY, seed); }

float TilingNoise::fbm(float u, float v, int octaves, float gain) const {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Doubling whole cell counts keeps every octave tiling, 3 becoming 6 and then 12. The
        // shifted seed gives each octave its own directions.
        sum += amplitude * gradientAt(u, v, cellsX << octave, cellsY << octave,
                                      seed + 0x632BE5ABu * static_cast<std::uint32_t>(octave));
        total += amplitude;
        amplitude *= gain;
    }
    // Dividing by the summed amplitudes, 1.75 for three octaves at gain 0.5, keeps the range
    // independent of the octave count. At least one octave is needed, or this is 0/0.
    return sum / total;
}

float TilingNoise::gradientAt(float u, float v, int cellsAcross, int cellsDown, std::uint32_t octaveSeed) const {
    const float x = u * static_cast<float>(cellsAcross);
    const float y = v * static_cast<float>(cellsDown);
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Offsets are taken before wrapping, so they stay in cell units even for negative input: x =
    // -0.25 has floor -1 and offset 0.75.
    const float tx = x - fx;
    const float ty = y - fy;
    const int x0 = wrapIndex(static_cast<int>(fx), cellsAcross);
    const int y0 = wrapIndex(static_cast<int>(fy), cellsDown);
    // In the last of 3 cells x0 is 2 and x1 wraps to 0, the corner where the next tile begins.
    const int x1 = wrapIndex(x0 + 1, cellsAcross);
    const int y1 = wrapIndex(y0 + 1, cellsDown);

    // Each corner's term is zero at the corner itself, so the noise is 0 at every lattice point.
    const float n00 = cornerDot(octaveSeed, x0, y0, tx, ty);
    const float n10 = cornerDot(octaveSeed, x1, y0, tx - 1.0f, ty);
    const float n01 = cornerDot(octaveSeed, x0, y1, tx, ty - 1.0f);
    const float n11 = cornerDot(octaveSeed, x1, y1, tx - 1.0f, ty - 1.0f);
    const float sx = fade(tx);
    const float sy = fade(ty);
    const float top = n00 + (n10 - n00) * sx;
    const float bottom = n01 + (n11 - n01) * sx;
    // The raw range is about +-0.7; stretch it towards +-1.
    return 1.4f * (top + (bottom - top) * sy);
}
