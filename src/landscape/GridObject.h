#pragma once

#include "objects/MeshData.h"
#include "objects/SceneObject.h"

// A mesh laid out as GridMesh lays it out (the terrain, the water), kept as
// plain data beside its buffers and drawn whole.
class GridObject : public SceneObject {
public:
    GridObject(const ShaderProgram* program, MeshData mesh);

    void draw() override;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<GLuint> indices;
};
