#pragma once

#include <cstdint>

// Distances to the nearest and second-nearest feature point, in lattice cells,
// and an id of the nearest one's cell.
struct CellSample {
    float nearest = 0.0f;
    float second = 0.0f;
    std::uint32_t id = 0;
};

// Cellular (Worley) noise with one jittered feature point per cell, repeating with
// period 1 in u and v. second - nearest is small along the borders between cells,
// which is what cracks and plates are drawn from.
class CellNoise {
public:
    CellNoise(std::uint32_t seed, int cellsX, int cellsY);

    CellSample at(float u, float v) const;

private:
    std::uint32_t seed;
    int cellsX;
    int cellsY;
};
