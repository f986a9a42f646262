#pragma once

#include <glm/glm.hpp>

// The spear: resting beside the player until the first throw, then flying in
// a straight line along the gaze it was thrown with.
struct SpearFlight {
    glm::mat4 pose{1.0f};
    glm::vec3 direction{0.0f};
    // Thrown at least once: it flies, and it is drawn.
    bool active = false;

    glm::vec3 place() const { return glm::vec3(pose[3]); }
    // Leaves the hand at `eye`, turned by the first column of the view the
    // player last saw.
    void launch(glm::vec3 eye, glm::vec3 gaze, const glm::mat4& previousView);
    void fly(float seconds);

    // The pose a launch gives: at the eye, 0.05 lower, turned by the first
    // column of the previous frame's view matrix.
    static glm::mat4 launchPose(glm::vec3 eye, const glm::mat4& previousView);
    // The pose after `seconds` of flight along `direction`.
    static glm::mat4 flown(const glm::mat4& pose, glm::vec3 direction, float seconds);
};
