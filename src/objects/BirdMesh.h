#pragma once

#include "objects/SceneObject.h"

// The bird's mesh: a body with two wings whose tips move with the beat the
// world keeps.
class BirdMesh : public SceneObject {
public:
    explicit BirdMesh(const ShaderProgram* program);

    void draw() override;

    // Raises or lowers the wing tips; the mesh is written only when they move.
    void showWings(float tipHeight);

private:
    float shownTipHeight;
};
