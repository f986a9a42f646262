/*
 * Scans the three by three lattice cells around a sample point, each holding one hashed feature
 * point, and keeps the two smallest distances.
 */
#include "CellNoise.h"

#include "Random.h"

#include <cmath>

CellNoise::CellNoise(std::uint32_t seed, int cellsX, int cellsY) : seed(seed), cellsX(cellsX), cellsY(cellsY) {}

CellSample CellNoise::at(float u, float v) const {
    const float x = u * static_cast<float>(cellsX);
    const float y = v * static_cast<float>(cellsY);
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellSample sample{1e9f, 1e9f, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = cx + dx;
            const int py = cy + dy;
            // The second modulo brings negative cells into range, so cell -1 of 4 is hashed as
            // cell 3 and the pattern repeats.
            const int wx = ((px % cellsX) + cellsX) % cellsX;
            const int wy = ((py % cellsY) + cellsY) % cellsY;
            const std::uint32_t h = hashCell(seed, wx, wy);
            const float jx = static_cast<float>(h & 0xFFFFu) / 65535.0f;
            const float jy = static_cast<float>(h >> 16) / 65535.0f;
            // Measured to the unwrapped px and py; the wrapped cell would put a neighbour across
            // the seam almost a whole period away.
            const float distance = std::hypot(static_cast<float>(px) + jx - x, static_cast<float>(py) + jy - y);
            if (distance < sample.nearest) {
                sample.second = sample.nearest;
                sample.nearest = distance;
                sample.id = h;
            } else if (distance < sample.second) {
                sample.second = distance;
            }
        }
    }
    return sample;
}
