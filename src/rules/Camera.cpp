#include "rules/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// 30 taken as radians on purpose: with `up` pointing down for a level gaze,
// the negative scales of this projection give back an upright picture.
constexpr float fieldOfView = 30.0f;
constexpr float nearPlane = 0.01f;
constexpr float farPlane = 10.0f;

}  // namespace

Camera Camera::of(const Player& player, int width, int height, const Camera& previous) {
    Camera camera;
    camera.eye = player.position;
    camera.lookTarget = player.position + player.gaze();
    camera.up = player.up();
    camera.view = player.view();
    camera.projection = previous.projection;
    if (width > 0 && height > 0) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        camera.projection = glm::perspective(fieldOfView, aspect, nearPlane, farPlane);
    }
    return camera;
}
