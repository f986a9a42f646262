#include "hud/HealthBar.h"

#include <vector>

namespace {

// A black frame with the green bar in front of it (smaller depth), in clip
// space so the bar keeps to the lower left corner at any window size.
const std::vector<glm::vec3> positions = {
    {-0.99f, -0.99f, -0.99f}, {-0.7f, -0.99f, -0.99f},  {-0.7f, -0.94f, -0.99f},   {-0.99f, -0.94f, -0.99f},
    {-0.985f, -0.98f, -1.0f}, {-0.705f, -0.98f, -1.0f}, {-0.705f, -0.948f, -1.0f}, {-0.985f, -0.948f, -1.0f},
};
const std::vector<glm::vec3> colors = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                       {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
const std::vector<GLuint> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

}  // namespace

HealthBar::HealthBar(const ShaderProgram* program) {
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, positions);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    colorBuffer = uploadBuffer(GL_ARRAY_BUFFER, colors);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"color", colorBuffer, 3}});
}

HealthBar::~HealthBar() { glDeleteBuffers(1, &colorBuffer); }

void HealthBar::draw() { drawIndexed(GL_TRIANGLES, static_cast<GLsizei>(indices.size())); }
