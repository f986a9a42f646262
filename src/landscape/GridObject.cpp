#include "landscape/GridObject.h"

GridObject::GridObject(const ShaderProgram* program, MeshData mesh)
    : vertices(std::move(mesh.positions)), normals(std::move(mesh.normals)), indices(std::move(mesh.indices)) {
    uploadMesh(program, {vertices, indices, normals});
}

void GridObject::draw() { drawIndexed(GL_TRIANGLES, static_cast<GLsizei>(indices.size())); }
