#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

// CPU-side mesh, built by plain code and uploaded by a SceneObject.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<GLuint> indices;
};
