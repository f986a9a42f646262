#pragma once

#include "rules/StepClock.h"

#include <glm/glm.hpp>

#include <array>

// The bird: circling overhead and beating its wings.
struct BirdFlight {
    BirdFlight();

    void update(float seconds);

    // Plain parts of the update.
    static glm::mat4 fly(const glm::mat4& pose, float seconds);
    // Advances `flapTime` by one step, returns the wing height after it.
    static float flap(float& flapTime, float seconds);
    // The mesh's corners for wing tips at `tipHeight`: body, then the two wings.
    static std::array<glm::vec3, 12> wingPositions(float tipHeight);
    // The wing tips' height in the mesh for this moment of the beat.
    float tipHeight() const;

    glm::mat4 pose;
    float flapTime = 0.0f;
    float wingHeight = 0.0f;
    // The beat goes in steps of 1/60 s: at any frame rate the wings rise and
    // fall when they would at 60 frames a second.
    StepClock flapClock{60.0, 60};
};
