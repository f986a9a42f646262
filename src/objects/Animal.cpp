#include "objects/Animal.h"

#include "objects/CrossedQuadMesh.h"
#include "world/WorldLayout.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

// Beyond this the animal closes a fixed share of the gap; within it, it walks.
constexpr float farDistance = 10.0f;
constexpr float shortestStride = 0.5f;
constexpr double heightAboveGround = 0.1;
// Over deep water the animal wades on the surface.
constexpr double lowestHeight = scene::waterLevel;

}  // namespace

Animal::Animal(const glm::mat4& model, const ShaderProgram* program, int health, float speed)
    : SceneObject(model), health(health), speed(speed) {
    this->model = glm::scale(this->model, glm::vec3(0.5f));
    uploadTexturedMesh(program, CrossedQuadMesh::twoQuads(0.25f));
}

void Animal::draw() { drawIndexed(GL_TRIANGLES, 12); }

void Animal::chase(float seconds, glm::vec3 target) {
    model = chaseStep(model, speed, seconds, target, noise);
}

glm::mat4 Animal::chaseStep(const glm::mat4& model, float speed, float seconds,
                            glm::vec3 target, const NoiseGenerator& noise) {
    const glm::vec3 position(model[3]);
    const glm::vec3 offset = target - position;
    const glm::vec3 away = position - target;
    const float squared = glm::dot(away, away);
    const float distance = static_cast<float>(std::sqrt(static_cast<double>(squared)));

    float factor = seconds * 0.5f;
    if (distance <= farDistance) {
        // The larger signed offset, not the larger magnitude: a target towards
        // -x and -z leaves the floor value and a long stride.
        float stride = offset.x > offset.z ? offset.x : offset.z;
        if (stride < shortestStride) stride = shortestStride;
        factor = seconds / stride;
    }
    const glm::vec3 step = offset * factor * speed;

    glm::mat4 moved = glm::translate(model, step);
    // A long frame brings the animal to its target at most: shorter frames
    // would close in on it, never carry the animal past it.
    const glm::vec3 travelled = glm::vec3(moved[3]) - position;
    if (glm::dot(travelled, travelled) > squared) moved[3] = glm::vec4(target, 1.0f);
    const double ground = noise.groundHeight(moved[3].x, moved[3].z, heightAboveGround);
    float height = static_cast<float>(ground);
    if (height < lowestHeight) height = static_cast<float>(lowestHeight);
    moved[3].y = height;
    return moved;
}
