#include "objects/SceneObject.h"

#include "gl/ShaderProgram.h"
#include "view/Frustum.h"

SceneObject::~SceneObject() {
    // glDelete* ignores the name 0, so buffers a subclass never made are harmless.
    const GLuint buffers[] = {uvBuffer, vertexBuffer, indexBuffer, normalBuffer};
    glDeleteBuffers(4, buffers);
    glDeleteVertexArrays(1, &vao);
}

GLuint SceneObject::uploadBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    glBindBuffer(target, 0);
    return buffer;
}

void SceneObject::buildVertexArray(const ShaderProgram* program, std::initializer_list<AttributeBinding> attributes) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    for (const AttributeBinding& attribute : attributes) {
        const GLint location = program ? program->attributeLocation(attribute.name) : -1;
        if (location < 0) continue;
        glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer);
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), attribute.components, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void SceneObject::uploadTexturedMesh(const ShaderProgram* program, const MeshData& mesh) {
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, mesh.positions);
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    uvBuffer = uploadBuffer(GL_ARRAY_BUFFER, mesh.uvs);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"uv", uvBuffer, 2}});
    MeshBox box{mesh.positions.front(), mesh.positions.front()};
    for (const glm::vec3& position : mesh.positions) {
        box.min = glm::min(box.min, position);
        box.max = glm::max(box.max, position);
    }
    meshBox = box;
}

bool SceneObject::clippedAwayBy(const glm::vec4& plane) const {
    return meshBox && Frustum::whollyClipped(plane, meshBox->min, meshBox->max);
}

void SceneObject::drawRanges(GLenum mode, const IndexRanges& ranges) const {
    if (ranges.counts.empty()) return;
    glBindVertexArray(vao);
    glMultiDrawElements(mode, ranges.counts.data(), GL_UNSIGNED_INT, ranges.offsets.data(),
                        static_cast<GLsizei>(ranges.counts.size()));
    glBindVertexArray(0);
}

void SceneObject::drawIndexed(GLenum mode, GLsizei count) const {
    glBindVertexArray(vao);
    glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
