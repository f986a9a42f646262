#pragma once

#include "rules/NoiseGenerator.h"
#include "rules/PlayerIntent.h"

#include <glm/glm.hpp>

// The player: where the eye is, where it looks and how much health is left.
class Player {
public:
    // The eye above the ground at (startX, startZ).
    Player(const NoiseGenerator& noise, double startX, double startZ);

    // Turns by the intent's look, then walks (or flies) for `seconds`.
    void steer(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise);
    // The two halves of a steer: the look turns at once, the walk goes in the
    // world's steps.
    void turn(const PlayerIntent& intent);
    void walk(const PlayerIntent& intent, float seconds, const NoiseGenerator& noise);

    glm::vec3 gaze() const;
    // Horizontal, to the player's left.
    glm::vec3 side() const;
    glm::vec3 up() const;
    glm::mat4 view() const;

    // Puts the eye at `eye`, looking along `yaw` and `pitch`, as it is: the
    // ground and the field's edge are the caller's to keep.
    void placeAt(glm::vec3 eye, float yaw, float pitch);
    // Health is lost down to none, never below.
    void loseHealth(float amount);
    void setHealth(float value);

    const glm::vec3& position() const { return eye; }
    float horizontalAngle() const { return yaw; }
    float verticalAngle() const { return pitch; }
    float health() const { return healthLeft; }

    // The eye of a player standing at `x`, `z`: on the ground, or just over
    // the water where the lake is deep.
    static glm::vec3 standingAt(const NoiseGenerator& noise, float x, float z);

    // The walking eye stays inside the field, between fieldEdge and these.
    static constexpr float maxX = 25.0f;
    static constexpr float maxZ = 25.0f;
    static constexpr float fieldEdge = 0.2f;
    static constexpr float walkingSpeed = 0.8f;
    static constexpr float flyingSpeed = 2.0f;

private:
    glm::vec3 eye;
    float yaw = 3.14f;
    float pitch = 0.0f;
    float healthLeft = 1.0f;
};
