/*
 * Uploads one mesh of crossed quads at construction, then draws it singly or instanced from the
 * same vertex array.
 */
#include "landscape/CrossedSprite.h"

#include "objects/CrossedQuadMesh.h"

namespace {
constexpr float plantHalfSize = 0.25f;
constexpr float diagonalHalf = 0.2f;
// Four quads of two triangles each, 4 * 6 indices; it must change together with shape().
constexpr GLsizei plantIndexCount = 24;
}  // namespace

CrossedSprite::CrossedSprite(const ShaderProgram* program) { uploadTexturedMesh(program, shape()); }

void CrossedSprite::draw() { drawIndexed(GL_TRIANGLES, plantIndexCount); }

void CrossedSprite::drawInstances(GLsizei instances) const {
    bindVertexArray();
    glDrawElementsInstanced(GL_TRIANGLES, plantIndexCount, GL_UNSIGNED_INT, nullptr, instances);
    glBindVertexArray(0);
}

MeshData CrossedSprite::shape() { return CrossedQuadMesh::fourQuads(plantHalfSize, diagonalHalf); }
