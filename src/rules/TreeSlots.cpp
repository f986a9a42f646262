/*
 * Lays out the candidate vertices in a fixed order and walks them with one generator, so the same
 * heights, order and seed give the same forest.
 */
#include "rules/TreeSlots.h"

#include "rules/AdditiveRandom.h"

// `vertices` must hold at least `count` entries, as the index is not checked.
std::vector<bool> TreeSlots::choose(const std::vector<glm::vec3>& vertices, int count, std::uint32_t seed,
                                    int threshold) {
    std::vector<bool> planted(static_cast<size_t>(count), false);
    AdditiveRandom random(seed);
    for (int i = 0; i < count; ++i) {
        // Low ground draws no number, so the forest depends only on the
        // high vertices and the seed.
        if (!(vertices[static_cast<size_t>(i)].y > lowestGround)) continue;
        // With a threshold of 9, a number ending in 9 gives 10 and plants a tree; one ending in 8
        // gives 9 and does not.
        planted[static_cast<size_t>(i)] = random.next() % 10 + 1 > threshold;
    }
    return planted;
}

std::vector<glm::vec3> TreeSlots::candidateVertices(const NoiseGenerator& noise) {
    std::vector<glm::vec3> vertices;
    vertices.reserve(candidateCount);
    for (int k = 0; k < candidateCount; ++k) {
        const double x = scene::gridCoordinate(k / (scene::gridColumns + 1));
        const double z = scene::gridCoordinate(k % (scene::gridColumns + 1));
        vertices.emplace_back(static_cast<float>(x), static_cast<float>(noise.groundHeight(x, z, 0.0)),
                              static_cast<float>(z));
    }
    return vertices;
}
