/*
 * Uploads one mesh of crossed quads and draws it either once or many times in a single instanced
 * call.
 */
#include "world/Grass.h"

#include "objects/CrossedQuadMesh.h"

namespace {
constexpr float plantHalfSize = 0.25f;
constexpr float diagonalHalf = 0.2f;
// Two triangles per quad: 4 * 2 * 3 = 24; it has to follow the mesh that shape() returns.
constexpr GLsizei plantIndexCount = 24;
}  // namespace

Grass::Grass(const ShaderProgram* program) {
    uploadTexturedMesh(program, shape());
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
