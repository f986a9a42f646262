#pragma once

#include "objects/SceneObject.h"

// The animals' sprite: two crossed quads at half size. Where each animal
// stands is the world's; this only draws one there.
class Animal : public SceneObject {
public:
    explicit Animal(const ShaderProgram* program);

    void draw() override;

    // The model that draws the sprite standing at `place`.
    static glm::mat4 modelAt(glm::vec3 place);
};
