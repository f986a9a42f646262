#pragma once

#include "objects/SceneObject.h"

// The thrown spear: flies in a straight line along `direction`.
class Spear : public SceneObject {
public:
    Spear(const glm::mat4& model, const ShaderProgram* program);

    void update(float seconds) override;
    void draw() override;

    // The model a launch gives: at the eye, 0.05 lower, turned by the first
    // column of the previous frame's view matrix.
    static glm::mat4 launchModel(glm::vec3 eye, const glm::mat4& previousView);
    // The model after `seconds` of flight along `direction`.
    static glm::mat4 flown(const glm::mat4& model, glm::vec3 direction, float seconds);

    glm::vec3 direction{0.0f};
};
