/*
 * Moves the player's eye and derives the gaze and view from its angles. steer() turns first and
 * walks second, so a step follows the new gaze. While walking, each pressed key moves the eye,
 * takes its height from the noise and then clamps x and z to the field. In god mode the eye moves
 * freely, held by neither ground nor edge.
 */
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
void settleOnGround(glm::vec3& at, const NoiseGenerator& noise) {
    at.y = Player::standingAt(noise, at.x, at.z).y;
    at.x = clampToField(at.x, Player::maxX);
    at.z = clampToField(at.z, Player::maxZ);
}

}  // namespace

// The start is taken as given, neither clamped to the field nor raised to lowestEye, so it must be
// a dry spot inside.
Player::Player(const NoiseGenerator& noise, double startX, double startZ)
    : eye(static_cast<float>(startX), static_cast<float>(noise.groundHeight(startX, startZ, scene::eyeHeight)),
          static_cast<float>(startZ)) {}

glm::vec3 Player::standingAt(const NoiseGenerator& noise, float x, float z) {
    return {x, std::max(static_cast<float>(noise.groundHeight(x, z, scene::eyeHeight)), lowestEye), z};
}

glm::vec3 Player::gaze() const {
    return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

// 1.57 as written, not exactly half pi.
glm::vec3 Player::side() const { return {std::sin(yaw + 1.57f), 0.0f, std::cos(yaw + 1.57f)}; }

glm::vec3 Player::up() const { return glm::cross(side(), gaze()); }

glm::mat4 Player::view() const { return glm::lookAt(eye, eye + gaze(), up()); }

void Player::placeAt(glm::vec3 at, float yawAngle, float pitchAngle) {
    eye = at;
    yaw = yawAngle;
    pitch = pitchAngle;
}

void Player::loseHealth(float amount) { healthLeft = std::max(0.0f, healthLeft - amount); }

void Player::setHealth(float value) { healthLeft = value; }

void Player::steer(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise) {
    turn(intent);
    walk(intent, seconds, noise);
}

void Player::turn(const PlayerIntent& intent) {
    yaw += intent.turnYaw;
    pitch += intent.turnPitch;
    // In radians: 1.2 is about 69 degrees, so a walking gaze never reaches the vertical. God mode
    // skips the limit, and the first turn after it pulls a steeper pitch back.
    if (!intent.godMode) pitch = std::clamp(pitch, -pitchLimit, pitchLimit);
}

// W, S, D, A in this order, each step followed by the ground when walking.
void Player::walk(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise) {
    const bool walking = !intent.godMode;
    const float speed = walking ? walkingSpeed : flyingSpeed;
    // The step keeps the gaze's vertical part, which lifts or sinks a flyer but is overwritten by
    // the ground height for a walker. Looking up or down therefore slows walking: at pitch 1.2 the
    // horizontal speed is 0.8 * cos(1.2), about 0.29.
    const glm::vec3 step = gaze() * seconds * speed;
    const glm::vec3 strafe = side() * seconds * speed;
    const bool keys[4] = {intent.forward, intent.back, intent.right, intent.left};
    const glm::vec3 moves[4] = {step, -step, -strafe, strafe};
    for (int i = 0; i < 4; ++i) {
        if (!keys[i]) continue;
        eye += moves[i];
        if (walking) settleOnGround(eye, noise);
    }
}
