#pragma once

#include "objects/SceneObject.h"
#include "rules/NoiseGenerator.h"

// A ground creature that walks towards the player over the terrain.
class Animal : public SceneObject {
public:
    Animal(const glm::mat4& model, const ShaderProgram* program, int health, float speed);

    void update(float) override {}
    void draw() override;
    virtual void chase(float seconds, glm::vec3 target);

    // The movement rule as plain code: the model after one chase step.
    static glm::mat4 chaseStep(const glm::mat4& model, float speed, float seconds,
                               glm::vec3 target, const NoiseGenerator& noise);

    NoiseGenerator noise;
    int health;
    float speed;
};
