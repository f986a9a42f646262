#pragma once

#include "objects/MeshData.h"
#include "objects/SceneObject.h"

// A mesh laid out as GridMesh lays it out (the terrain, the water), drawn
// whole. Its positions stay beside its buffers: the forest is planted on
// them and the lakes are found among them.
class GridObject : public SceneObject {
public:
    GridObject(const ShaderProgram* program, MeshData mesh);

    void draw() override;

    // Row by row as GridMesh lays the grid out, in the mesh's own coordinates.
    const std::vector<glm::vec3>& vertices() const { return positions; }

private:
    std::vector<glm::vec3> positions;
    GLsizei indexCount;
};
