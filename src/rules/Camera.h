#pragma once

#include "rules/Player.h"

#include <glm/glm.hpp>

// What the player sees this frame: the eye, its gaze and the matrices made
// from them for a window of the last known shape.
struct Camera {
    glm::vec3 eye{0.0f};
    glm::vec3 lookTarget{0.0f};
    glm::vec3 up{0.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};

    // Vertical, in degrees: the view the game always had.
    static constexpr float usualFieldOfView = 81.1f;

    // The camera of `player` in a window of this size, `fieldOfView` degrees
    // high; a minimised window (0 by 0) keeps `previous`'s projection until it returns.
    static Camera of(const Player& player, int width, int height, const Camera& previous,
                     float fieldOfView = usualFieldOfView);
};
