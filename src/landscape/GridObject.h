#pragma once

#include "objects/MeshData.h"
#include "objects/SceneObject.h"

// A mesh laid out as GridMesh lays it out (the terrain, the water), kept as
// plain data beside its buffers and drawn for the first half of its cells.
class GridObject : public SceneObject {
public:
    GridObject(const ShaderProgram* program, MeshData mesh, int columns, int rows);

    void draw() override;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<GLuint> indices;
    int columns;
    int rows;
};
