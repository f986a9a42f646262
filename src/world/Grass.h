#pragma once

#include "objects/SceneObject.h"

// Four crossed vertical quads: every tree and the flame sprite.
class Grass : public SceneObject {
public:
    Grass(const glm::mat4& model, const ShaderProgram* program);

    // Turns the plant about its own vertical axis by `angle` radians.
    void update(float angle) override;
    void draw() override;
    // Draws the mesh `instances` times in one call, for per-instance inputs.
    void drawInstances(GLsizei instances) const;

    // The mesh every plant is made of, in its own coordinates.
    static MeshData shape();
};
