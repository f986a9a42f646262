/*
 * Puts a mesh's arrays into GL buffers once, ties them to the program's inputs through a vertex
 * array, and draws from that. An upload must come before any draw, since the draws rely wholly on
 * what the vertex array recorded. Textured meshes also get a bounding box, which the clip test
 * reads. Uploading, drawing and destruction all need the GL context current.
 */
#include "objects/SceneObject.h"

#include "gl/ShaderProgram.h"
#include "view/Frustum.h"

namespace {

// Creates a buffer on `target`, fills it once and unbinds the target; no
// buffer for an empty array.
template <class T>
GLuint uploadBuffer(GLenum target, std::span<const T> data) {
    if (data.empty()) return 0;
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STATIC_DRAW);
    glBindBuffer(target, 0);
    return buffer;
}

// Feeds the program's input `name`, if it has one, from `buffer`.
void bindInput(const ShaderProgram* program, const char* name, GLuint buffer, int components) {
    // -1 stands for a null program, an array the mesh lacks and an input the program lacks alike.
    const GLint location = program && buffer != 0 ? program->attributeLocation(name) : -1;
    if (location < 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    // The vertex array records the buffer bound at this call, so the later unbinding of
    // GL_ARRAY_BUFFER does no harm.
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

SceneObject::~SceneObject() {
    // glDelete* ignores the name 0, so buffers a subclass never made are harmless.
    const GLuint buffers[] = {gpu.uvs, gpu.positions, gpu.indices, gpu.normals};
    glDeleteBuffers(4, buffers);
    glDeleteVertexArrays(1, &gpu.vertexArray);
}

void SceneObject::uploadMesh(const ShaderProgram* program, const MeshArrays& arrays) {
    gpu.positions = uploadBuffer(GL_ARRAY_BUFFER, arrays.positions);
    gpu.indices = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, arrays.indices);
    gpu.normals = uploadBuffer(GL_ARRAY_BUFFER, arrays.normals);
    gpu.uvs = uploadBuffer(GL_ARRAY_BUFFER, arrays.uvs);
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    bindInput(program, "position", gpu.positions, 3);
    bindInput(program, "normal", gpu.normals, 3);
    bindInput(program, "uv", gpu.uvs, 2);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    // The index buffer binding belongs to the vertex array, so this must be released before that
    // target is unbound, or the mesh would lose its indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void SceneObject::replacePositions(std::span<const glm::vec3> positions) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.positions);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positions.size_bytes()), positions.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SceneObject::uploadTexturedMesh(const ShaderProgram* program, const MeshData& mesh) {
    uploadMesh(program, {mesh.positions, mesh.indices, {}, mesh.uvs});
    // Needs at least one position. Starting from a vertex keeps the origin out: x values 2 and 5
    // give 2 to 5, not 0 to 5.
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
    bindVertexArray();
    // Offsets are in bytes: a range starting at index 6 has offset 24.
    glMultiDrawElements(mode, ranges.counts.data(), GL_UNSIGNED_INT, ranges.offsets.data(),
                        static_cast<GLsizei>(ranges.counts.size()));
    glBindVertexArray(0);
}

void SceneObject::bindVertexArray() const { glBindVertexArray(gpu.vertexArray); }

void SceneObject::drawIndexed(GLenum mode, GLsizei count) const {
    bindVertexArray();
    glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
