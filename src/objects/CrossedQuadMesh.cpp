/*
 * Assembles upright textured quads around the y axis into one mesh, appending each after the last.
 */
#include "objects/CrossedQuadMesh.h"

void CrossedQuadMesh::addQuad(MeshData& mesh, glm::vec3 lowFirst, glm::vec3 lowSecond, float halfHeight) {
    // Indices count from the vertices already there: the second quad starts at 4 and gets 4, 5, 6,
    // 4, 6, 7.
    const GLuint base = static_cast<GLuint>(mesh.positions.size());
    // The low corners sit at -halfHeight, so this lift centres the quad on y = 0.
    const glm::vec3 lift(0.0f, 2.0f * halfHeight, 0.0f);
    mesh.positions.insert(mesh.positions.end(), {lowFirst, lowSecond, lowSecond + lift, lowFirst + lift});
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData CrossedQuadMesh::twoQuads(float halfSize) {
    const float h = halfSize;
    MeshData mesh;
    addQuad(mesh, {-h, -h, 0}, {h, -h, 0}, h);
    addQuad(mesh, {0, -h, h}, {0, -h, -h}, h);
    return mesh;
}

MeshData CrossedQuadMesh::fourQuads(float halfSize, float diagonalHalf) {
    const float h = halfSize;
    const float d = diagonalHalf;
    MeshData mesh = twoQuads(h);
    addQuad(mesh, {-d, -h, -d}, {d, -h, d}, h);
    addQuad(mesh, {-d, -h, d}, {d, -h, -d}, h);
    return mesh;
}
