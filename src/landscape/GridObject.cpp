#include "landscape/GridObject.h"

GridObject::GridObject(const ShaderProgram* program, MeshData mesh)
    : vertices(std::move(mesh.positions)), normals(std::move(mesh.normals)), indices(std::move(mesh.indices)) {
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, vertices);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    normalBuffer = uploadBuffer(GL_ARRAY_BUFFER, normals);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"normal", normalBuffer, 3}});
}

void GridObject::draw() { drawIndexed(GL_TRIANGLES, static_cast<GLsizei>(indices.size())); }
