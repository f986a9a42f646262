#pragma once

#include "objects/SceneObject.h"

// The health bar in the lower left corner, given in clip space.
class StatusBar : public SceneObject {
public:
    explicit StatusBar(const ShaderProgram* program);
    ~StatusBar() override;

    void draw() override;

    GLuint colorBuffer = 0;
};
