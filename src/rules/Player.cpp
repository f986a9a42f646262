#include "rules/Player.h"

#include "rules/SceneLayout.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float pitchLimit = 1.2f;
constexpr float lowestEye = static_cast<float>(scene::lowestEye);

float clampToField(float value, float upper) {
    if (value >= upper) return upper;
    if (value <= Player::fieldEdge) return Player::fieldEdge;
    return value;
}

// The walking eye follows the ground, sampled where the step ended, before the
// step is held inside the field.
void settleOnGround(glm::vec3& eye, const NoiseGenerator& noise) {
    eye.y = Player::standingAt(noise, eye.x, eye.z).y;
    eye.x = clampToField(eye.x, Player::maxX);
    eye.z = clampToField(eye.z, Player::maxZ);
}

}  // namespace

Player::Player(const NoiseGenerator& noise, double startX, double startZ)
    : position(static_cast<float>(startX), static_cast<float>(noise.groundHeight(startX, startZ, scene::eyeHeight)),
               static_cast<float>(startZ)) {}

glm::vec3 Player::standingAt(const NoiseGenerator& noise, float x, float z) {
    return {x, std::max(static_cast<float>(noise.groundHeight(x, z, scene::eyeHeight)), lowestEye), z};
}

glm::vec3 Player::gaze() const {
    return {std::cos(verticalAngle) * std::sin(horizontalAngle), std::sin(verticalAngle),
            std::cos(verticalAngle) * std::cos(horizontalAngle)};
}

// 1.57 as written, not exactly half pi.
glm::vec3 Player::side() const { return {std::sin(horizontalAngle + 1.57f), 0.0f, std::cos(horizontalAngle + 1.57f)}; }

glm::vec3 Player::up() const { return glm::cross(side(), gaze()); }

glm::mat4 Player::view() const { return glm::lookAt(position, position + gaze(), up()); }

void Player::steer(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise) {
    turn(intent);
    walk(intent, seconds, noise);
}

void Player::turn(const PlayerIntent& intent) {
    horizontalAngle += intent.turnYaw;
    verticalAngle += intent.turnPitch;
    if (!intent.godMode) verticalAngle = std::clamp(verticalAngle, -pitchLimit, pitchLimit);
}

// W, S, D, A in this order, each step followed by the ground when walking.
void Player::walk(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise) {
    const bool walking = !intent.godMode;
    const float speed = walking ? walkingSpeed : flyingSpeed;
    const glm::vec3 step = gaze() * seconds * speed;
    const glm::vec3 strafe = side() * seconds * speed;
    const bool keys[4] = {intent.forward, intent.back, intent.right, intent.left};
    const glm::vec3 moves[4] = {step, -step, -strafe, strafe};
    for (int i = 0; i < 4; ++i) {
        if (!keys[i]) continue;
        position += moves[i];
        if (walking) settleOnGround(position, noise);
    }
}
