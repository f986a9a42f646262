/*
 * Uploads one textured pair of quads and gives the matrix that stands it anywhere.
 */
#include "objects/Animal.h"

#include "objects/CrossedQuadMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float spriteScale = 0.5f;

}  // namespace

Animal::Animal(const ShaderProgram* program) {
    setModel(modelAt(glm::vec3(0.0f)));
    uploadTexturedMesh(program, CrossedQuadMesh::twoQuads(0.25f));
}

void Animal::draw() { drawIndexed(GL_TRIANGLES, 12); }

glm::mat4 Animal::modelAt(glm::vec3 place) {
    glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(spriteScale));
    // Set after the scaling, so `place` is not halved with the sprite.
    model[3] = glm::vec4(place, 1.0f);
    return model;
}
