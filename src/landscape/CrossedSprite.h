#pragma once

#include "objects/SceneObject.h"

// Four crossed vertical quads: every tree and the flame sprite.
class CrossedSprite : public SceneObject {
public:
    explicit CrossedSprite(const ShaderProgram* program);

    void draw() override;
    // Draws the mesh `instances` times in one call, for per-instance inputs.
    void drawInstances(GLsizei instances) const;

    // The mesh every plant is made of, in its own coordinates.
    static MeshData shape();
};
