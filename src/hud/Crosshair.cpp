#include "hud/Crosshair.h"

#include <vector>

namespace {

// Two segments crossing at the clip-space origin: the centre of the window,
// where the spear flies.
const std::vector<glm::vec3> positions = {
    {-0.001f, 0.0f, -0.99f}, {0.001f, 0.0f, -0.99f}, {0.0f, -0.001f, -0.99f}, {0.0f, 0.001f, -0.99f}};
const std::vector<GLuint> indices = {0, 1, 2, 3};
constexpr GLfloat lineWidth = 2.0f;

}  // namespace

Crosshair::Crosshair(const glm::mat4& model, const ShaderProgram* program) : SceneObject(model) {
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, positions);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    buildVertexArray(program, {{"position", vertexBuffer, 3}});
}

void Crosshair::draw() {
    glLineWidth(lineWidth);
    drawIndexed(GL_LINES, static_cast<GLsizei>(indices.size()));
}
