#pragma once

#include "objects/MeshData.h"
#include "objects/SceneObject.h"
#include "world/NoiseGenerator.h"

// The landscape: a grid whose heights and normals come from the height
// function. Built for all its cells, drawn for the first half of them.
class Terrain : public SceneObject {
public:
    Terrain(const glm::mat4& model, const ShaderProgram* program, int columns, int rows);

    void update(float) override {}
    void draw() override;

    // The mesh as plain data, so it can be checked without a GL context.
    static MeshData buildMesh(const NoiseGenerator& noise, int columns, int rows);

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<GLuint> indices;
    std::vector<glm::vec2> uvs;
    int columns;
    int rows;
    NoiseGenerator noise;
};
