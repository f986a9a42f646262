#pragma once

#include "objects/SceneObject.h"
#include "rules/StepClock.h"

#include <array>

// The bird: a body with two wings, circling and beating its wings.
class Animation : public SceneObject {
public:
    Animation(const glm::mat4& model, const ShaderProgram* program);

    void update(float seconds) override;
    void draw() override;

    // Plain parts of the update, testable without a context.
    static glm::mat4 fly(const glm::mat4& model, float seconds);
    // Advances `flapTime` by one step, returns the wing height after it.
    static float flap(float& flapTime, float seconds);
    static std::array<glm::vec3, 12> wingPositions(float tipHeight);

    float flapTime = 0.0f;
    float wingHeight = 0.0f;
    // The beat goes in steps of 1/60 s: at any frame rate the wings rise and
    // fall when they would at 60 frames a second.
    StepClock flapClock{60.0, 60};
};
