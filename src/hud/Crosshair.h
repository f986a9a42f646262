#pragma once

#include "objects/SceneObject.h"

// Two short crossing lines at the centre of the screen, in clip space.
class Crosshair : public SceneObject {
public:
    Crosshair(const glm::mat4& model, const ShaderProgram* program);

    void update(float) override {}
    void draw() override;
};
