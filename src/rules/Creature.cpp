#include "rules/Creature.h"

#include "rules/WorldLayout.h"

#include <cmath>

namespace {

// Beyond this the animal closes a fixed share of the gap; within it, it walks.
constexpr float farDistance = 10.0f;
constexpr float shortestStride = 0.5f;
// The animal covers half of each step: its stride was always measured in the
// units of its half-size sprite.
constexpr float strideScale = 0.5f;
constexpr double heightAboveGround = 0.1;
// Over deep water the animal wades on the surface.
constexpr double lowestHeight = scene::waterLevel;

}  // namespace

glm::vec3 Creature::chaseStep(glm::vec3 place, float speed, float seconds, glm::vec3 target,
                              const NoiseGenerator& noise) {
    const glm::vec3 offset = target - place;
    const glm::vec3 away = place - target;
    const float squared = glm::dot(away, away);
    const float distance = static_cast<float>(std::sqrt(static_cast<double>(squared)));

    float factor = seconds * 0.5f;
    if (distance <= farDistance) {
        // The larger signed offset, not the larger magnitude: a target towards
        // -x and -z leaves the floor value and a long stride.
        float stride = offset.x > offset.z ? offset.x : offset.z;
        if (stride < shortestStride) stride = shortestStride;
        factor = seconds / stride;
    }
    const glm::vec3 step = offset * factor * speed;

    glm::vec3 moved = place + strideScale * step;
    // A long frame brings the animal to its target at most: shorter frames
    // would close in on it, never carry the animal past it.
    const glm::vec3 travelled = moved - place;
    if (glm::dot(travelled, travelled) > squared) moved = target;
    const float ground = static_cast<float>(noise.groundHeight(moved.x, moved.z, heightAboveGround));
    moved.y = ground < lowestHeight ? static_cast<float>(lowestHeight) : ground;
    return moved;
}
