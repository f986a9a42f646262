#include "world/Grass.h"

#include "objects/CrossedQuadMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float plantHalfSize = 0.25f;
constexpr float diagonalHalf = 0.2f;
constexpr GLsizei plantIndexCount = 24;
}  // namespace

Grass::Grass(const glm::mat4& model, const ShaderProgram* program) : SceneObject(model) {
    uploadTexturedMesh(program, shape());
}

void Grass::update(float angle) {
    model = glm::rotate(model, angle, glm::vec3(0.0f, 1.0f, 0.0f));
}

void Grass::draw() {
    drawIndexed(GL_TRIANGLES, plantIndexCount);
}

void Grass::drawInstances(GLsizei instances) const {
    glBindVertexArray(vao);
    glDrawElementsInstanced(GL_TRIANGLES, plantIndexCount, GL_UNSIGNED_INT, nullptr, instances);
    glBindVertexArray(0);
}

MeshData Grass::shape() {
    return CrossedQuadMesh::fourQuads(plantHalfSize, diagonalHalf);
}
