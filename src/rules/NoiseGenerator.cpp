#include "rules/NoiseGenerator.h"

#include <cstdint>

namespace {

// Hermite fade: flat at both lattice points, so octaves join without creases.
double fade(double t) { return t * t * (3.0 - 2.0 * t); }

// The 4 x 4 lattice values around one cell, from (X-1, Z-1) to (X+2, Z+2),
// shared by the four smoothed corners of the cell.
class LatticeBlock {
public:
    LatticeBlock(int cellX, int cellZ) {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                values[i][j] = NoiseGenerator::latticeNoise(latticeIndex(cellX - 1 + i, cellZ - 1 + j));
            }
        }
    }

    // 3 x 3 neighbourhood of lattice point (cellX + dx, cellZ + dz), dx and dz in {0, 1}.
    double smoothed(int dx, int dz) const {
        const int i = dx + 1;
        const int j = dz + 1;
        const double corners =
            values[i - 1][j - 1] + values[i - 1][j + 1] + values[i + 1][j - 1] + values[i + 1][j + 1];
        const double sides = values[i - 1][j] + values[i + 1][j] + values[i][j - 1] + values[i][j + 1];
        return corners / 16.0 + sides / 8.0 + values[i][j] / 4.0;
    }

private:
    // x steps the index by 57, z by 1; wraps like the hash itself.
    static int latticeIndex(int x, int z) {
        return static_cast<int>(static_cast<std::uint32_t>(x) * 57u + static_cast<std::uint32_t>(z));
    }

    double values[4][4];
};

double octaveValue(double u, double w) {
    // Truncation toward zero, not floor: negative coordinates extrapolate.
    const int cellX = static_cast<int>(u);
    const int cellZ = static_cast<int>(w);
    const double fx = u - cellX;
    const double fz = w - cellZ;
    const LatticeBlock block(cellX, cellZ);
    const double nearZ = fade(1.0 - fz);
    const double farZ = fade(fz);
    const double nearColumn = block.smoothed(0, 0) * nearZ + block.smoothed(0, 1) * farZ;
    const double farColumn = block.smoothed(1, 0) * nearZ + block.smoothed(1, 1) * farZ;
    return nearColumn * fade(1.0 - fx) + farColumn * fade(fx);
}

}  // namespace

double NoiseGenerator::latticeNoise(int n) {
    const std::uint32_t bits = static_cast<std::uint32_t>(n);
    const std::uint32_t k = bits ^ (bits << 13);
    const std::uint32_t v = (k * (k * k * 15731u + 789221u) + 1376312589u) & 0x7FFFFFFFu;
    return 1.0 - v / 1073741824.0;
}

double NoiseGenerator::heightAt(double x, double z) const {
    double total = 0.0;
    double octaveAmplitude = 1.0;
    double octaveFrequency = form.frequency;
    for (int octave = 0; octave < form.octaves; ++octave) {
        total += octaveValue(octaveFrequency * x + form.seed, octaveFrequency * z + form.seed) * octaveAmplitude;
        octaveAmplitude *= form.persistence;
        octaveFrequency *= 2.0;
    }
    return total;
}
