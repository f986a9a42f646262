#pragma once

#include "objects/IndexRanges.h"
#include "objects/MeshData.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

class ShaderProgram;

// One named vertex input fed from one tightly packed float buffer.
struct AttributeBinding {
    const char* name;
    GLuint buffer;
    int components;
};

// Base of every drawable object: a model matrix (the identity until it is
// placed) and one static GPU mesh (a vertex array, one buffer per attribute, a
// 32-bit index buffer).
class SceneObject {
public:
    SceneObject() = default;
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    virtual void draw() = 0;

    // Whether `plane`, tested against the mesh's own coordinates as the
    // sprite shader does, cuts the whole mesh away. Known only for the
    // textured meshes; the others never count as cut away.
    bool clippedAwayBy(const glm::vec4& plane) const;

    // The box around the mesh's own coordinates; known only for the textured meshes.
    struct MeshBox {
        glm::vec3 min;
        glm::vec3 max;
    };
    const std::optional<MeshBox>& meshBounds() const { return meshBox; }

    // Binds `vao` and draws only `ranges` of the index buffer, in one call.
    void drawRanges(GLenum mode, const IndexRanges& ranges) const;

    glm::mat4 model{1.0f};
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint normalBuffer = 0;
    GLuint uvBuffer = 0;
    GLuint indexBuffer = 0;

protected:
    std::optional<MeshBox> meshBox;

    // Creates a buffer on `target`, fills it once and unbinds the target.
    static GLuint uploadBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage = GL_STATIC_DRAW);
    template <class T>
    static GLuint uploadBuffer(GLenum target, const std::vector<T>& data) {
        return uploadBuffer(target, data.data(), data.size() * sizeof(T));
    }

    // Records the attributes and `indexBuffer` in a new `vao`. An input the
    // program does not have (or a null program) is skipped, so a shader may
    // leave out what it does not need.
    void buildVertexArray(const ShaderProgram* program, std::initializer_list<AttributeBinding> attributes);

    // The common case of the sprites: positions, indices and texture
    // coordinates of `mesh`, fed to "position" and "uv".
    void uploadTexturedMesh(const ShaderProgram* program, const MeshData& mesh);

    // Binds `vao`, draws `count` 32-bit indices from offset 0, unbinds.
    void drawIndexed(GLenum mode, GLsizei count) const;
};
