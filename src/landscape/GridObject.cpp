/*
 * Uploads a grid mesh from the kept positions, the argument's being moved out, and draws every
 * index.
 */
#include "landscape/GridObject.h"

GridObject::GridObject(const ShaderProgram* program, MeshData mesh)
    : positions(std::move(mesh.positions)), indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    uploadMesh(program, {positions, mesh.indices, mesh.normals});
}

void GridObject::draw() { drawIndexed(GL_TRIANGLES, indexCount); }
