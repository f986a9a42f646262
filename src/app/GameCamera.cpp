#include "app/Game.h"

#include "app/DisplayWatch.h"
#include "app/InputFlags.h"
#include "objects/Spear.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float walkingSpeed = 0.8f;
constexpr float flyingSpeed = 2.0f;
constexpr float pitchLimit = 1.2f;
constexpr float lowestEye = static_cast<float>(scene::lowestEye);
constexpr float fieldEdge = 0.2f;
// 30 taken as radians on purpose: with `up` pointing down for a level gaze,
// the negative scales of this projection give back an upright picture.
constexpr float fieldOfView = 30.0f;
constexpr float nearPlane = 0.01f;
constexpr float farPlane = 10.0f;

glm::vec3 viewDirection(float yaw, float pitch) {
    return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

// Horizontal, to the player's left; 1.57 as written, not exactly half pi.
glm::vec3 strafeVector(float yaw) {
    return {std::sin(yaw + 1.57f), 0.0f, std::cos(yaw + 1.57f)};
}

float clampToField(float value, float upper) {
    if (value >= upper) {
        return upper;
    }
    if (value <= fieldEdge) {
        return fieldEdge;
    }
    return value;
}

// The walking eye follows the ground, sampled where the step ended, before the
// step is held inside the field.
void settleOnGround(glm::vec3& eye, const NoiseGenerator& noise, float maxX, float maxZ) {
    eye.y = std::max(static_cast<float>(noise.groundHeight(eye.x, eye.z, scene::eyeHeight)), lowestEye);
    eye.x = clampToField(eye.x, maxX);
    eye.z = clampToField(eye.z, maxZ);
}

// Takes the view of the previous frame: this frame's is not built yet.
void launchSpear(Game& game) {
    if (game.spear) {
        game.spear->direction = game.direction;
        game.spear->model = Spear::launchModel(game.position, game.view);
    }
    spearLaunched = true;
}

// W, S, D, A in this order, each step followed by the ground when walking.
void moveEye(Game& game, const CameraInput& input, glm::vec3 step, glm::vec3 strafe, bool walking) {
    const bool keys[4] = {input.forward, input.back, input.right, input.left};
    const glm::vec3 moves[4] = {step, -step, -strafe, strafe};
    for (int i = 0; i < 4; ++i) {
        if (!keys[i]) {
            continue;
        }
        game.position += moves[i];
        if (walking) {
            settleOnGround(game.position, game.noise, game.maxX, game.maxZ);
        }
    }
}

}  // namespace

CameraInput Game::pollCameraInput() {
    DisplayWatch::keepHandlers();
    CameraInput input;
    input.forward = glfwGetKey(window, GLFW_KEY_W) == GLFW_PRESS;
    input.back = glfwGetKey(window, GLFW_KEY_S) == GLFW_PRESS;
    input.right = glfwGetKey(window, GLFW_KEY_D) == GLFW_PRESS;
    input.left = glfwGetKey(window, GLFW_KEY_A) == GLFW_PRESS;
    glfwGetWindowSize(window, &input.windowWidth, &input.windowHeight);
    glfwGetCursorPos(window, &input.cursorX, &input.cursorY);
    // The cursor is hidden, not captured: the look comes from its offset
    // against the centre, so it goes back there every frame.
    glfwSetCursorPos(window, input.windowWidth / 2, input.windowHeight / 2);
    // Read last: a window destroyed from outside shows first as a failed read
    // above, and the size read then is garbage.
    input.closeRequested = glfwWindowShouldClose(window) != 0;
    return input;
}

void Game::applyCameraInput(const CameraInput& input, float seconds) {
    if (std::exchange(escapePressed, false) || input.closeRequested) {
        quit = 1;
    }
    // An accepted click launches at the next frame whether or not the button
    // is still down; holding it launches nothing more until the next arming.
    if (spearActive && !spearLaunched) {
        launchSpear(*this);
    }

    width = input.windowWidth;
    height = input.windowHeight;
    cursorX = input.cursorX;
    cursorY = input.cursorY;
    horizontalAngle += mouseSpeed * static_cast<float>(width / 2 - cursorX);
    verticalAngle += mouseSpeed * static_cast<float>(height / 2 - cursorY);

    const bool walking = !godMode;
    moveSpeed = walking ? walkingSpeed : flyingSpeed;
    if (walking) {
        verticalAngle = std::clamp(verticalAngle, -pitchLimit, pitchLimit);
    }
    const glm::vec3 gaze = viewDirection(horizontalAngle, verticalAngle);
    side = strafeVector(horizontalAngle);
    up = glm::cross(side, gaze);
    moveEye(*this, input, gaze * seconds * moveSpeed, side * seconds * moveSpeed, walking);

    // A minimised window reads as 0 by 0: keep the last projection until it returns.
    if (width > 0 && height > 0) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        projection = glm::perspective(fieldOfView, aspect, nearPlane, farPlane);
    }
    lookTarget = position + gaze;
    view = glm::lookAt(position, lookTarget, up);
    direction = gaze;
}
