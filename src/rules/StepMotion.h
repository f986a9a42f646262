#pragma once

#include "rules/WorldLayout.h"

#include <glm/glm.hpp>

#include <array>

// How far the latest step of the rules moved what the picture shows: the
// eye, the animals, the spear and the bird. A frame that falls between two
// steps draws them that much short of where the latest step left them, so
// motion stays smooth when frames come faster than steps.
struct StepMotion {
    glm::vec3 eye{0.0f};
    std::array<glm::vec3, scene::animalCount> animals{};
    glm::mat4 spear{0.0f};
    glm::mat4 bird{0.0f};
};
