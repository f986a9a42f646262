#pragma once

#include "objects/SceneObject.h"

// The health bar in the lower left corner, given in clip space.
class StatusBar : public SceneObject {
public:
    StatusBar(const glm::mat4& model, const ShaderProgram* program);
    ~StatusBar() override;

    void update(float) override {}
    void draw() override;

    GLuint colorBuffer = 0;
};
