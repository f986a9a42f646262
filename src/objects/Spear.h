#pragma once

#include "objects/SceneObject.h"

// The spear's sprite; where it flies is the world's.
class Spear : public SceneObject {
public:
    explicit Spear(const ShaderProgram* program);

    void draw() override;
};
