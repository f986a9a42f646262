/*
 * Sends a list of overlay triangles to the GPU and draws it in one call. The constructor records
 * the layout of OverlayVertex once, in a vertex array tied to one buffer; each draw() refills that
 * buffer and needs only to bind the array.
 */
#include "hud/OverlayBatch.h"

#include "gl/ShaderProgram.h"
#include "hud/OverlayState.h"

#include <cstddef>

namespace {

// The attribute locations the overlay vertex shader declares.
enum Attribute : GLuint { position = 0, uv = 1, colour = 2, textured = 3 };

// With a buffer bound, GL takes the pointer argument as a byte offset into it, hence the cast.
void describe(GLuint attribute, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

OverlayBatch::OverlayBatch(const ShaderProgram& shader)
    : program(shader), windowLocation(shader.uniformLocation("window")),
      atlasLocation(shader.uniformLocation("atlas")) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Each call ties its attribute to the buffer bound at that moment, so the array and the buffer
    // must both be bound by now.
    describe(Attribute::position, 2, offsetof(OverlayVertex, position));
    describe(Attribute::uv, 2, offsetof(OverlayVertex, uv));
    describe(Attribute::colour, 4, offsetof(OverlayVertex, colour));
    describe(Attribute::textured, 1, offsetof(OverlayVertex, textured));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

OverlayBatch::~OverlayBatch() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
}

void OverlayBatch::draw(const std::vector<OverlayVertex>& vertices, glm::ivec2 window, GLuint atlas) const {
    if (vertices.empty()) return;
    const OverlayState state;
    program.use();
    glUniform2f(windowLocation, static_cast<float>(window.x), static_cast<float>(window.y));
    // A sampler uniform takes the texture unit's number, not the texture's name.
    glUniform1i(atlasLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Replaces the whole store under the same buffer name, so the list may change length while the
    // vertex array's link holds.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}
