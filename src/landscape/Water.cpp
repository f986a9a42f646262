/*
 * Builds a level grid with the terrain's vertex and index order, so that index ranges worked out
 * from the terrain's cells pick the same cells here. The base class uploads and draws it.
 */
#include "landscape/Water.h"

#include "landscape/GridMesh.h"

Water::Water(const ShaderProgram* program, int columns, int rows, double level)
    : GridObject(program, buildMesh(columns, rows, level)) {}

MeshData Water::buildMesh(int columns, int rows, double level) {
    MeshData mesh;
    const size_t count = static_cast<size_t>(GridMesh::vertexCount(columns, rows));
    mesh.positions.reserve(count);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            mesh.positions.emplace_back(static_cast<float>(GridMesh::coordinate(i)), static_cast<float>(level),
                                        static_cast<float>(GridMesh::coordinate(j)));
        }
    }
    // The surface is flat, so every vertex shares the straight-up normal.
    mesh.normals.assign(count, glm::vec3(0.0f, 1.0f, 0.0f));
    mesh.indices = GridMesh::indices(columns, rows);
    return mesh;
}
