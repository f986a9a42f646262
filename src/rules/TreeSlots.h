#pragma once

#include "rules/NoiseGenerator.h"
#include "rules/WorldLayout.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

// Which vertices of the ground carry a tree: the rule of the forest, apart
// from its meshes, so that a valley can be checked without drawing it.
class TreeSlots {
public:
    // One candidate vertex for each drawn cell of the terrain, from the first
    // on: the rows of vertices over the drawn square.
    static constexpr int candidateCount = scene::gridColumns * scene::gridRows;
    // One in ten of the candidates high enough gets a tree.
    static constexpr int threshold = 9;
    // Trees grow only on ground clearly above the water.
    static constexpr float lowestGround = -0.5f;

    // Which of the first `count` vertices get a tree, by a generator seeded
    // with `seed`; a tree where its number mod 10 + 1 passes `threshold`.
    static std::vector<bool> choose(const std::vector<glm::vec3>& vertices, int count, std::uint32_t seed,
                                    int threshold);
    // The candidate vertices as the terrain lays them out over `noise`.
    static std::vector<glm::vec3> candidateVertices(const NoiseGenerator& noise);
};
