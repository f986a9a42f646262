#pragma once

#include "objects/SceneObject.h"

#include <vector>

// A scene object of two triangles with every standard attribute, placed and
// oriented by the test, so a shader can be fed exactly the surface it needs.
class TestQuad : public SceneObject {
public:
    // Corners counter-clockwise; one normal for all four.
    TestQuad(const ShaderProgram* program, const std::vector<glm::vec3>& corners,
             const glm::vec3& normal = glm::vec3(0.0f, 1.0f, 0.0f)) {
        const std::vector<glm::vec3> normals(4, normal);
        const std::vector<glm::vec2> uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const std::vector<GLuint> indices = {0, 1, 2, 0, 2, 3};
        uploadMesh(program, {corners, indices, normals, uvs});
    }

    // The square from (-1, -1) to (1, 1) at height y, lying in the x-z plane:
    // seen from above with x right and z up the screen it fills clip space.
    static std::vector<glm::vec3> ground(float y) { return {{-1, y, 1}, {1, y, 1}, {1, y, -1}, {-1, y, -1}}; }

    void draw() override { drawIndexed(GL_TRIANGLES, 6); }
};
