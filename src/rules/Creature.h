#pragma once

#include "rules/NoiseGenerator.h"

#include <glm/glm.hpp>

struct SpawnPoint {
    float x;
    float z;
};

// One of the animals that hunt the player: where it stands, how much it can
// take, how fast it walks, and where it comes back after it is killed.
struct Creature {
    glm::vec3 place{0.0f};
    int health = 0;
    float speed = 0.0f;
    SpawnPoint spawn{0.0f, 0.0f};

    // Where a creature at `place` stands after chasing `target` for `seconds`.
    static glm::vec3 chaseStep(glm::vec3 place, float speed, float seconds, glm::vec3 target,
                               const NoiseGenerator& noise);
};
