#pragma once

#include "objects/SceneObject.h"

// The health bar in the lower left corner, given in clip space.
class HealthBar : public SceneObject {
public:
    explicit HealthBar(const ShaderProgram* program);
    ~HealthBar() override;

    void draw() override;

    GLuint colorBuffer = 0;
};
