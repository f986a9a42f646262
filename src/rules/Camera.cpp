#include "rules/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numbers>

namespace {

// 30 taken as radians on purpose: with `up` pointing down for a level gaze,
// the negative scales of this projection give back an upright picture.
constexpr float usualAngle = 30.0f;
constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;
// 30 less four full turns has the same tangent of its half, and is a full
// turn less the view it shows: 1.4159 radians, 81.13 degrees, written 81.1.
constexpr float usualShown = fullTurn - (usualAngle - 4.0f * fullTurn);
constexpr float nearPlane = 0.01f;
constexpr float farPlane = 10.0f;

// A full turn less the view keeps the negative scales for every angle; the
// degrees are measured so that the usual 81.1 is exactly the old projection.
float perspectiveAngle(float degrees) { return fullTurn - usualShown * degrees / Camera::usualFieldOfView; }

}  // namespace

Camera Camera::of(const Player& player, int width, int height, const Camera& previous, float fieldOfView) {
    Camera camera;
    camera.eye = player.position();
    camera.lookTarget = player.position() + player.gaze();
    camera.up = player.up();
    camera.view = player.view();
    camera.projection = previous.projection;
    if (width > 0 && height > 0) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        camera.projection = glm::perspective(perspectiveAngle(fieldOfView), aspect, nearPlane, farPlane);
    }
    return camera;
}
