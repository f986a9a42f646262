#include "rules/SpearFlight.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float flightSpeed = 2.0f;
// Held a little below the eye, so the spear does not fill the view at launch.
constexpr double launchDrop = 0.05;

}  // namespace

void SpearFlight::launch(glm::vec3 eye, glm::vec3 gaze, const glm::mat4& previousView) {
    direction = gaze;
    pose = launchPose(eye, previousView);
    active = true;
}

void SpearFlight::fly(float seconds) {
    if (active) pose = flown(pose, direction, seconds);
}

glm::mat4 SpearFlight::flown(const glm::mat4& pose, glm::vec3 direction, float seconds) {
    // Straight through world space: the spear's own turn does not bend its path.
    glm::mat4 moved = pose;
    moved[3] += glm::vec4(direction * flightSpeed * seconds, 0.0f);
    return moved;
}

glm::mat4 SpearFlight::launchPose(glm::vec3 eye, const glm::mat4& previousView) {
    glm::mat4 launched(1.0f);
    launched[3] = glm::vec4(eye.x, static_cast<float>(eye.y - launchDrop), eye.z, 1.0f);
    // The view's first column serves as three angles; it is what gives the
    // spear a turn that follows the gaze.
    launched = glm::rotate(launched, previousView[0][0], glm::vec3(1.0f, 0.0f, 0.0f));
    launched = glm::rotate(launched, previousView[0][1], glm::vec3(0.0f, 1.0f, 0.0f));
    launched = glm::rotate(launched, previousView[0][2], glm::vec3(0.0f, 0.0f, 1.0f));
    return launched;
}
