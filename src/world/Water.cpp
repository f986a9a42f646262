/*
 * Builds a level grid of vertices with upward normals, keeps the data in the object and uploads it
 * for the shader's position and normal inputs.
 */
#include "world/Water.h"

#include "world/GridMesh.h"

Water::Water(const glm::mat4& model, const ShaderProgram* program, int columns, int rows,
             double level)
    : SceneObject(model), level(level), columns(columns), rows(rows) {
    MeshData mesh = buildMesh(columns, rows, level);
    vertices = std::move(mesh.positions);
    normals = std::move(mesh.normals);
    indices = std::move(mesh.indices);

    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, vertices);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    normalBuffer = uploadBuffer(GL_ARRAY_BUFFER, normals);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"normal", normalBuffer, 3}});
}

void Water::draw() {
    drawIndexed(GL_TRIANGLES, GridMesh::drawnIndexCount(columns, rows));
}

MeshData Water::buildMesh(int columns, int rows, double level) {
    MeshData mesh;
    const size_t count = static_cast<size_t>(GridMesh::vertexCount(columns, rows));
    mesh.positions.reserve(count);
    // Both bounds are inclusive, since n cells need n + 1 vertices: 2 columns and 1 row give 3 * 2
    // = 6. The outer loop runs along x and the inner along z; the indices from GridMesh refer to
    // vertices by this order, so swapping the loops would break the triangles.
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            mesh.positions.emplace_back(static_cast<float>(GridMesh::coordinate(i)),
                                        static_cast<float>(level),
                                        static_cast<float>(GridMesh::coordinate(j)));
        }
    }
    mesh.normals.assign(count, glm::vec3(0.0f, 1.0f, 0.0f));
    mesh.indices = GridMesh::indices(columns, rows);
    return mesh;
}
