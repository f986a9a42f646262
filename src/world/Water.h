#pragma once

#include "objects/MeshData.h"
#include "objects/SceneObject.h"

// The flat water surface at `level`, on the terrain's grid.
class Water : public SceneObject {
public:
    Water(const glm::mat4& model, const ShaderProgram* program, int columns, int rows,
          double level);

    // The surface itself never changes; its motion lives in the water shader.
    void update(float) override {}
    void draw() override;

    static MeshData buildMesh(int columns, int rows, double level);

    // The distortion offset after one step: past 1.0 it starts again at 0
    // (exactly 1.0 stays for that frame).
    static float advanceMoveFactor(float moveFactor, float step) {
        const float next = moveFactor + step;
        return next > 1.0f ? 0.0f : next;
    }

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    double level;
    std::vector<GLuint> indices;
    int columns;
    int rows;
};
