/*
 * Takes over a grid mesh, uploads it and draws the leading part of its indices.
 */
#include "landscape/GridObject.h"

#include "landscape/GridMesh.h"

GridObject::GridObject(const ShaderProgram* program, MeshData mesh, int columns, int rows)
    : vertices(std::move(mesh.positions)), normals(std::move(mesh.normals)), indices(std::move(mesh.indices)),
      columns(columns), rows(rows) {
    // The uploads read the members, since the mesh's own vectors were moved from in the
    // initialiser list.
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, vertices);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    normalBuffer = uploadBuffer(GL_ARRAY_BUFFER, normals);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"normal", normalBuffer, 3}});
}

void GridObject::draw() { drawIndexed(GL_TRIANGLES, GridMesh::drawnIndexCount(columns, rows)); }
